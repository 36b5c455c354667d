/*
 * Draws the list as it stands and changes nothing in it. Each row gets a Pen at its corner, which
 * turns places in HUD units into whole window pixels, so the helpers need not know where on the
 * screen they work. The order of the calls layers the picture: backdrop, plate, items, window,
 * likeness, and the Play button after all the rows. TC_stage2() reuses the plate in a plainer list
 * with its own row pitch.
 */
#include "title/list_drawing.h"

#include "actors/creatures/sheets.h"
#include "actors/inventory/item_picture.h"
#include "render/hud/lettering.h"
#include "runtime/graphics/graphics.h"
#include "title/cards.h"

namespace mv {
namespace {

using rt::gfx;

// Places within a row, in HUD units.
constexpr double art_scale = 0.25;
constexpr Vec2 header_bar{0, 6.75};
constexpr Vec2 header_text{10, 10.25};
// Sixteen units each way, with its centre at 11, 9.25, where portrait and figure both stand.
constexpr Rect window{3, 1.25, 19, 17.25};
constexpr Vec2 tab{22, 5.35};
constexpr Vec2 item_box{76, 1.25};
constexpr double item_box_side = 16;

/// Draws in HUD units from a corner.
struct Pen {
  Vec2 corner;

  Vec2 pixels(Vec2 at) const { return rt::nearest((corner + at) * display().hud_unit()); }
  void sprite(rt::SpriteId id, Vec2 at, rt::Look look = {.scale = art_scale}) const {
    // Callers give the scale as if a HUD unit were one pixel; the window's own scale comes in
    // here.
    look.scale = look.scale * display().hud_unit();
    gfx().draw_sprite(id, pixels(at), look);
  }
  void text(std::string_view words, Vec2 at, double scale) const {
    draw_lettering(words, pixels(at), title_text(scale));
  }
};

void draw_header(const Pen& pen, const TitleRow& row) {
  constexpr double text_scale = 0.15;
  pen.sprite(Spr::title_header_bar_spr, header_bar);
  pen.text(row.header, header_text, text_scale);
}

/// The wall behind the window lags behind the list, as if it were far off.
void draw_window(const Pen& pen, double scroll) {
  constexpr double parallax = 0.1;
  // The window moves with the list, and the texture is shifted back by nine tenths of that: a
  // scroll of -16 moves the row up 16 units but the wall only 1.6. The shift takes the coordinates
  // out of 0 to 1, so the drawing relies on a texture that repeats.
  const double drift = scroll * (1 - parallax) / window.height();
  const auto corner = [&](double across, double down) {
    const Vec2 share{across, down};
    return rt::Vertex{.at = pen.pixels(window.corner() + window.size() * share),
                      .uv = share + Vec2{0, drift}};
  };
  // A strip zigzags, so both top corners come first and then both bottom ones. Going round the
  // rectangle instead would fold it.
  const std::array corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
  gfx().draw_strip(corners, Spr::title_row_texture_bg);
}

/// A class stands in its window, and walks on the spot while it is selected.
void draw_figure(const Pen& pen, const TitleRow& row, double stride) {
  constexpr double zoom = 10.0 / 7 * sheet_scale;
  constexpr double edge = 0.4;
  // The sheet holds walk_frames frames for each side in turn, so a stride from 0 to 1 runs through
  // those that face down.
  const double frame = (static_cast<int>(Side::down) + stride) * walk_frames;
  rt::Look look{.frame = frame, .scale = zoom, .angle = row.tilt, .colour = Col::black};
  // Four black copies, each 0.4 units off, make an outline once the white-tinted one covers their
  // middle.
  for (const Cell step : cardinal_direction) {
    pen.sprite(row.figure.id(), window.centre() + Vec2{step.x * edge, step.y * edge}, look);
  }
  look.colour = Col::white;
  pen.sprite(row.figure.id(), window.centre(), look);
}

void draw_items(const Pen& pen, const TitleRow& row) {
  constexpr double icon_scale = 0.5;
  pen.sprite(Spr::title_item_box_spr, item_box);
  for (int index = 0; const ItemKey item : row.items) {
    // Two by two: the first item's centre is 4, 4 units into the box and the fourth's 12, 12. A
    // fifth would fall on the third's cell.
    const Vec2 cell{0.5 + index % 2, index < 2 ? 0.5 : 1.5};
    draw_item(item, pen.pixels(item_box + cell * item_box_side / 2),
              {.scale = display().hud(icon_scale)});
    ++index;
  }
}

void draw_plate(const Pen& pen, const TitleRow& row, bool selected) {
  constexpr double tab_scale = art_scale * 1.3, text_scale = 0.14;
  constexpr Vec2 text_inset{2.5, 1.6};
  pen.sprite(selected ? Spr::title_row_selected_spr : Spr::title_row_plate_spr, {});
  pen.sprite(Spr::title_class_tab_spr, tab, {.scale = tab_scale});
  pen.text(row.title, tab + text_inset, text_scale);
}

void draw_likeness(const Pen& pen, const TitleRow& row, std::optional<double> pulse) {
  rt::Look look{.scale = art_scale, .angle = row.tilt};
  if (pulse) {
    rt::Look frame = look;
    frame.colour = rt::mix(Col::white, Col::red, *pulse);
    pen.sprite(Spr::title_portrait_frame_spr, window.centre(), frame);
  }
  pen.sprite(row.portrait.id(), window.centre(), look);
  draw_figure(pen, row, pulse.value_or(0));
}

/// Keeps the moon from glaring between the rows. It deepens as the first row slides in.
void dim_backdrop(const TitleRow& first) {
  constexpr double feather = 12, depth = 0.65;
  // With half of the first row's way still to go this is 0.325.
  const double alpha = depth * (1 - first.list_intro / TitleRow{}.list_intro);
  const auto corner = [](double x, double y, double opacity) {
    return rt::Vertex{.at = display().hud(x, y), .colour = Col::black, .alpha = opacity};
  };
  constexpr double edge = CharacterList::left;
  // The shade fades in from 88 to 112 units across and is even from there to the right edge.
  const std::array corners{
      corner(edge - feather, 0, 0),     corner(edge - feather, hud_height, 0),
      corner(edge + feather, 0, alpha), corner(edge + feather, hud_height, alpha),
      corner(hud_width, 0, alpha),      corner(hud_width, hud_height, alpha)};
  gfx().draw_strip(corners);
}

void draw_play_button() {
  constexpr double text_scale = 0.17;
  const Rect& button = CharacterList::play_corner;
  const Pen pen{button.corner()};
  pen.sprite(Spr::title_play_button_spr, {});
  draw_lettering("Play!", pen.pixels(button.size() / 2), centred(title_text(text_scale)));
}

}  // namespace

void draw_character_list(const CharacterList& list, double tap_pulse) {
  dim_backdrop(list.rows().front());
  for (int index = 0; index < list.psls(); ++index) {
    const TitleRow& row = list.rows()[index];
    const Rect area = list.row_area(index).moved({row.list_intro, 0});
    // Leaves out rows that are scrolled away and those that list_intro still puts outside the
    // screen.
    if (!area.overlaps({0, 0, hud_width, hud_height})) continue;
    const Pen pen{area.corner()};
    if (!row.selectable()) {
      draw_header(pen, row);
      continue;
    }
    const bool selected = index == list.selected();
    draw_plate(pen, row, selected);
    draw_items(pen, row);
    draw_window(pen, list.scroll());
    draw_likeness(pen, row, selected ? std::optional(tap_pulse) : std::nullopt);
  }
  if (list.can_play()) draw_play_button();
}

void TC_stage2(const CharacterList& list) {
  constexpr double header_pixels = 50, plate_pitch = 19, text_scale = 0.15;
  Pen pen{{CharacterList::left, list.scroll()}};
  for (int index = 0; const TitleRow& row : list.rows()) {
    if (row.selectable()) {
      draw_plate(pen, row, index == list.selected());
    } else {
      draw_shadowed(row.header, pen.pixels({}), title_text(text_scale));
    }
    // Plates are 19 HUD units apart, but a header takes 50 window pixels at whatever size the
    // window has.
    pen.corner.y += row.selectable() ? plate_pitch : header_pixels / display().hf;
    ++index;
  }
}

}  // namespace mv
