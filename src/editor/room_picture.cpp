/*
 * Paints the edited room onto a canvas surface and shows that canvas. `update` first lays the
 * draft's flagged tiles into the game's own tile store, then repaints the canvas if a tile was
 * laid or the surface is gone. It has to run before `draw`, which merely copies the canvas out.
 * Walls, overlay and objects come straight from the draft; the other tiles come from the store.
 */
#include "editor/room_picture.h"

#include "core/objects.h"
#include "editor/draft.h"
#include "render/floor_tiles.h"
#include "render/tile_table.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

constexpr Vec2 canvas_size = corner_of({room_width_height, room_width_height});
constexpr int cells_beyond_view = 2;
constexpr double overlay_alpha = 0.6;
constexpr double unseen_object_radius = 4;

// Flags farther from the view are not taken, so those cells wait until a later view comes near
// them. The result tells whether the canvas is out of date.
bool lay_flagged_tiles(Draft& draft, const Rect& view) {
  const Cell first = cell_at(view.corner());
  const Cell last = cell_at(view.corner() + view.size());
  // The margin may reach past the room's edge, so the region is clipped before the draft is asked
  // about a cell.
  const Region near = Region{first.x, first.y, last.x, last.y}.grown(cells_beyond_view);
  bool any = false;
  for (const Cell cell : near.clipped(Draft::bounds)) {
    if (!draft.take_flag(cell)) continue;
    redraw_tile(cell, whole_floor);
    any = true;
  }
  return any;
}

void draw_grid() {
  constexpr double length = Draft::side * cell_size;
  rt::gfx().clear(Col::black, 1);
  rt::gfx().fill_rect({0, 0, length, length}, Col::dark_grey);
  // Runs to `side` inclusive, for n cells need n + 1 lines to close the last one.
  for (int line = 0; line <= Draft::side; ++line) {
    const double at = line * cell_size;
    rt::gfx().fill_rect(Rect::at({at, 0}, {1, length}), Col::grey);
    rt::gfx().fill_rect(Rect::at({0, at}, {length, 1}), Col::grey);
  }
}

/// For what the game's tiling leaves out: buried walls, and the overlay.
void draw_plain_tiles(const Draft& draft, int layer, double alpha) {
  for (const Cell cell : Draft::bounds) {
    const int code = draft.at(layer, cell);
    if (code != Tile::none) draw_textile_gui(code, corner_of(cell), {1, 1}, alpha);
  }
}

void draw_objects(const Draft& draft, int layer) {
  for (const Cell cell : Draft::bounds) {
    const int code = draft.at(layer, cell);
    // Skips both 0 and `nothing_stored`. A positive code must name a known type, since the lookup
    // below is not checked.
    if (code <= 0) continue;
    const rt::SpriteId sprite = find_object(object_of(code))->sprite;
    if (sprite == rt::SpriteId::none) {
      rt::gfx().outline_circle(centre_of(cell), unseen_object_radius, Col::cyan);
      continue;
    }
    // Objects are made at their cell's corner; those drawn about their middle then move to its own.
    const bool cornered = layer == Layer::object && rt::sprites()[sprite].origin.x == 0;
    rt::gfx().draw_sprite(sprite, cornered ? corner_of(cell) : centre_of(cell));
  }
}

}  // namespace

void RoomPicture::update(Draft& draft, const Rect& view) {
  // Comes before the early return, so that flagged tiles are laid even when the canvas has to be
  // made anew anyway.
  const bool changed = lay_flagged_tiles(draft, view);
  if (canvas_.exists() && !changed) return;
  if (!canvas_.exists()) canvas_ = rt::gfx().make_surface(canvas_size);

  const auto target = rt::gfx().target(canvas_);
  draw_grid();
  // Painted from the bottom up: plain walls go first so that the game's tiles can cover them, and
  // the overlay is see-through so that it does not hide the floor. Objects and creatures end on
  // top.
  draw_plain_tiles(draft, Layer::wall, 1);
  for (const double depth : rt::gfx().tiles().depths()) rt::gfx().tiles().draw(rt::gfx(), depth);
  draw_plain_tiles(draft, Layer::overlay, overlay_alpha);
  draw_objects(draft, Layer::object);
  draw_objects(draft, Layer::creature);
}

void RoomPicture::draw() const { rt::gfx().draw_surface(canvas_); }

}  // namespace mv
