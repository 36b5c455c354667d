#include "editor/editor_controller.h"

#include <fmt/core.h>

#include "core/display.h"
#include "core/numbers.h"
#include "editor/file_commands.h"
#include "editor/placeable.h"
#include "effects/depths.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

using rt::Key;
using rt::MouseButton;

// Frames that the window gets to settle before the room is painted afresh.
constexpr int frames_after_opening = 20;
constexpr int frames_after_resizing = 5;

/// The point of a cell about which the pointer picks it.
constexpr Vec2 pointer_anchor{4, 8};

constexpr std::array<std::string_view, Layer::count> layer_constant = {
    "Ground", "Wall", "", "Overlay", "Entities", "Objects"};

// A tap can begin and end within one frame.
bool down(Key key) { return rt::input().held(key) || rt::input().pressed(key); }
bool down(MouseButton button) {
  return rt::input().mouse().held(button) || rt::input().mouse().pressed(button);
}

/// In a quick shortcut, Ctrl may already be up again by the frame that sees the letter.
bool with_control(Key key) {
  return (down(key) && down(Key::control)) ||
         (rt::input().pressed(key) && rt::input().released(Key::control));
}

/// 1 when the wheel turns down, -1 when up.
int wheel_step() { return rt::input().wheel_down() - rt::input().wheel_up(); }

/// The deeper the pointer is in the bands along the window's edges, the faster the view moves.
void view_pan(Vec2 pointer) {
  constexpr Rect at_rest{5, 10, hud_width - 20, hud_height - 10};
  constexpr double speed = 0.6;
  const Vec2 at = pointer / display().hud_unit();
  const Vec2 nearest_rest{std::clamp(at.x, at_rest.left, at_rest.right),
                          std::clamp(at.y, at_rest.top, at_rest.bottom)};
  rt::world().view().position += (at - nearest_rest) * speed;
}

/// On a pale plate, since blue is lost against the room.
void draw_caption(std::string_view text, Vec2 anchor, Vec2 share_before_anchor) {
  constexpr double text_size = 0.15;
  constexpr double plate_alpha = 0.85;
  const rt::TextStyle style{.font = display().readable_font,
                            .scale = display().hud(text_size),
                            .colour = Col::blue,
                            .align = rt::Align::centre};
  const Vec2 margin = display().hud_unit();
  const Vec2 size = rt::gfx().text_size(text, style) + margin * 2;
  const Rect plate = Rect::at(anchor - size * share_before_anchor, size);
  rt::gfx().fill_rect(plate, Col::white, plate_alpha);
  rt::gfx().draw_text(text, {plate.centre().x, plate.top + margin.y}, style);
}

}  // namespace

void CLEAN_controller::on_create() {
  depth = Depth::fog;  // over the static tiles, which it shows as part of its picture
  alarm[repaint_alarm] = frames_after_opening;
  rt::world().view().surface = &view_surface_;
}

void CLEAN_controller::on_alarm(int /*slot*/) {
  picture_.free();
  draft.flag_all();
}

void CLEAN_controller::on_input() {
  if (rt::input().pressed(Key::escape)) rt::world().end_game();
  if (rt::input().pressed(Key::f11)) {
    rt::host().set_fullscreen(!rt::host().is_fullscreen());
    alarm[repaint_alarm] = frames_after_resizing;
  }
}

void CLEAN_controller::on_step() {
  if (down(Key::f1) || !(stay || rt::host().os() == rt::Os::windows)) return leave();
  rt::input().cursor_visible = true;
  if (!view_surface_.exists()) view_surface_ = rt::gfx().make_surface(display().size());

  // A pointer that has never moved lies in the very corner, and one left in an edge band while
  // another window has the focus would carry the room off.
  const Vec2 pointer = rt::input().mouse().gui_position();
  if (pointer != Vec2{} && rt::host().has_focus()) view_pan(pointer);
  Clean_Controls();
  if (down(Key::home)) rt::world().view().position = {};

  if (pointer.x < block_tiles.area().right) {
    work_column(block_tiles);
  } else if (pointer.x < object_list.area().right) {
    work_column(object_list);
  } else {
    work_room();
  }
}

void CLEAN_controller::leave() {
  draft.clear();
  rt::input().cursor_visible = false;
  rt::world().goto_next_room();
}

void CLEAN_controller::Clean_Controls() {
  if (with_control(Key::s)) Save_Room(draft);
  if (with_control(Key::o)) Open_Room(draft);
  if (with_control(Key::n)) New_Room(draft);
}

void CLEAN_controller::work_column(PaletteColumn& column) {
  column.scroll += wheel_step();
  if (!rt::input().mouse().pressed()) return;
  list_select = &column;
  index_select = column.index_at(rt::input().mouse().gui_position().y);
}

void CLEAN_controller::work_room() {
  tile_layer_ = wrap(tile_layer_ + wheel_step(), Layer::ground, Layer::overlay);
  grid = nearest_cell((rt::input().mouse().room_position() - pointer_anchor) / cell_size);
  tile_hover = draft.at(tile_layer_, grid);
  Edit_Level();
}

void CLEAN_controller::Edit_Level() {
  const int picked = list_select != nullptr ? list_select->entries[index_select] : nothing_stored;
  const int layer = list_select == &object_list ? layer_for(object_of(picked)) : tile_layer_;
  if (down(MouseButton::right)) {
    draft.paint(layer, grid, Tile::none);
  } else if (down(MouseButton::left) && list_select != nullptr) {
    draft.paint(layer, grid, picked);
  }
}

void CLEAN_controller::on_draw() {
  picture_.update(draft, rt::world().view().area());
  rt::gfx().clear(Col::black, 1);
  picture_.draw();
  rt::gfx().outline_rect(Rect::around(centre_of(grid), half_cell), Col::blue);
}

void CLEAN_controller::on_draw_gui() {
  rt::gfx().draw_surface_stretched(view_surface_, display().bounds());
  draw_captions();
  for (const PaletteColumn* column : {&block_tiles, &object_list}) {
    column->draw(column == list_select ? std::optional(index_select) : std::nullopt);
  }
}

void CLEAN_controller::draw_captions() const {
  const Display& window = display();
  draw_caption(fmt::format("Save Level#Tile: {}", tile_hover), {window.dw / 2, window.dh},
               {0.5, 1});
  draw_caption(fmt::format("Layer: {}", layer_constant[tile_layer_]), {window.dw, 0}, {1, 0});
}

}  // namespace mv
