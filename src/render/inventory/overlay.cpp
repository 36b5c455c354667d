/*
 * Paints the open inventory's texts onto a surface of their own when something has changed, and
 * copies them from there to the window. redraw_inventory first settles which item to describe,
 * then paints the cells' marks, the pause notice and the tooltip. Each text also leaves its
 * rectangle in a list kept with the floor's state, and draw_inventory_overlay copies just those
 * rectangles, so ink without one would not show.
 */
#include "render/inventory/overlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "actors/inventory/layout.h"
#include "actors/inventory/pointer.h"
#include "core/colours.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/text/markup.h"
#include "effects/scene.h"
#include "items/moves.h"
#include "items/tooltip.h"
#include "render/hud/lettering.h"
#include "render/surfaces.h"

// Positions and scales here are in HUD units.

namespace mv {
namespace {

struct Overlay {
  Tooltip inventory_enchantment;  ///< without a text while there is nothing to describe
  std::vector<Rect> inked;        ///< the rest is clear, and a whole window of pixels is dear
};
Overlay& overlay() { return floor_state<Overlay>(); }

/// At an anvil the tooltip hides the panel, so it makes way while that may be needed.
ItemKey item_to_describe() {
  // An item in hand comes before the cell under the pointer. Of the hovered cells only those of
  // the bag are described.
  if (handling().carry) return at_anvil() ? Item::none : handling().carry.key;
  const std::optional<Place>& hovered = inventory_view().gg;
  return hovered && hovered->set == GridSet::bag ? possessions()[*hovered].stack.key : Item::none;
}

void tooltip_update() {
  const ItemKey key = item_to_describe();
  overlay().inventory_enchantment = key ? lay_out_tooltip(key) : Tooltip{};
}

void note_inked(const Rect& area) {
  // Rounded outward, so that pixels covered in part are copied too: 10.4 to 20.2 becomes 10 to 21.
  overlay().inked.push_back(
      {std::floor(area.left), std::floor(area.top), std::ceil(area.right), std::ceil(area.bottom)});
}

void write(std::string_view text, Vec2 at, const rt::TextStyle& style) {
  const Vec2 size = rt::gfx().text_size(text, style);
  // Under these alignments the given point is the text's far edge, so the box starts one size
  // earlier: 30 wide and right-aligned at 100, it covers 70 to 100.
  const Vec2 before{style.align == rt::Align::right ? size.x : 0,
                    style.valign == rt::VAlign::bottom ? size.y : 0};
  draw_lettering(text, at, style);
  note_inked(Rect::at(at - before, size));
}

void mark_cell(const ItemStack& stack, Vec2 centre) {
  constexpr Vec2 top_right{8, -8.25};
  constexpr Vec2 bottom_right{7.5, 8};
  const auto mark = [centre](std::string_view text, Colour colour, Vec2 corner) {
    write(text, centre + corner * display().hud_unit(),
          {.font = display().readable_font,
           .scale = PCD(Gui::count_xscale, Gui::count_yscale),
           .colour = legible(colour),
           .align = rt::Align::right,
           .valign = corner.y < 0 ? rt::VAlign::top : rt::VAlign::bottom});
  };

  const item_record& record = get_item_info(stack.key);
  if (stack.count > 1) mark(fmt::format("x{}", stack.count), Col::yellow, top_right);
  // An unknown item shows the question mark in place of its upgrades, so their number is not given
  // away. A known one without upgrades shows nothing here.
  if (!record.known) {
    mark("?", Col::purple, bottom_right);
  } else if (record.upgrades != 0) {
    mark(fmt::format("{:+}", record.upgrades),
         record.upgrades > 0 ? Col::green : colors[Hue::curse], bottom_right);
  }
}

void write_paused() {
  constexpr Vec2 clear_of_the_mana_bar{0, 1.5};
  write("Paused", PCD(Gui::paused_x, Gui::paused_y) + clear_of_the_mana_bar * display().hud_unit(),
        {.font = display().SFont, .scale = PCD(Gui::small_text_xscale, Gui::small_text_yscale)});
}

void paint_tooltip(const Tooltip& tooltip) {
  const rt::Surface picture =
      create_text_surf(tooltip.text, display().readable_font, rt::Align::left);
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  // The box is in window pixels, so dividing by the scale gives back font pixels, which the
  // picture is in.
  const Rect used = Rect::at({}, tooltip.box.size() / tooltip.scale);
  rt::gfx().draw_surface_part(picture, used, tooltip.box.corner(), {.scale = tooltip.scale});
  note_inked(tooltip.box);
}

}  // namespace

Tooltip lay_out_tooltip(ItemKey key) {
  constexpr double left = 9;
  constexpr double top_margin = 1.5;
  constexpr double share_of_the_frame = 0.221;
  constexpr double largest_scale = 0.15;
  // In font pixels, so that the lines break alike in every window.
  constexpr double break_after = 330;
  constexpr double gaps_at_tags = 12;

  const Display& d = display();
  const auto size_of = [&d](std::string_view text) {
    return rt::gfx().text_size(text, {.font = d.readable_font});
  };
  const TextFit fit{break_after, [&size_of](std::string_view line) { return size_of(line).x; }};
  const std::string text = recolorize_text(stat_description(key, fit), legible);
  const Vec2 size = size_of(decolorize_text(text));
  // Fits the width to a share of the frame, up to a cap. With a frame value of 200 and wf at 4,
  // text 330 wide gets 200 / 330 * 4 * 0.221 = 0.536, while text 220 wide would get 0.804 and is
  // held to 0.15 * 4 = 0.6.
  const double scale = std::clamp(PCD[Gui::map_inner_width] / size.x * d.wf * share_of_the_frame,
                                  0.0, largest_scale * d.wf);
  const Vec2 corner{left * d.wf, PCD[Gui::stats_y] + top_margin * d.hf};
  // The size was measured without the colour tags, so the box gets 12 font pixels more.
  // paint_tooltip copies no more than this box, and anything wider would be cut off.
  return {text, scale, Rect::at(rt::nearest(corner), (size + Vec2{gaps_at_tags, 0}) * scale)};
}

void redraw_inventory() {
  hud().inv_surf_refresh = false;
  if (!flow().inventory_enabled) return;  // opening it asks again
  tooltip_update();
  // Emptied before the surface is looked for: if that is lost, no old rectangle is left to copy
  // from it. The tooltip is settled by then, so shows_tooltip answers rightly even so.
  overlay().inked.clear();
  if (!surfaces().inventory_surf.exists()) return;

  const auto target = rt::gfx().target(surfaces().inventory_surf);
  rt::gfx().clear();
  for (const Cell cell : Bag::cells) {
    const ItemStack& stack = Inventory()[cell].stack;
    if (stack) mark_cell(stack, cell_box({GridSet::bag, cell}).centre());
  }
  write_paused();
  if (shows_tooltip()) paint_tooltip(overlay().inventory_enchantment);
}

bool shows_tooltip() { return !overlay().inventory_enchantment.text.empty(); }

void draw_inventory_overlay() {
  for (const Rect& area : overlay().inked) {
    rt::gfx().draw_surface_part(surfaces().inventory_surf, area, area.corner());
  }
}

}  // namespace mv
