/*
 * Keeps a cover over the floor in two forms: codes in the overlay layer of the level grid, and a
 * surface. Overlay_check makes the surface when needed and resets both through redraw_overlay.
 * draw_leaves paints into the surface, while draw_fow goes by the codes alone.
 */
#include "render/canopy.h"

#include "asset_numbers.h"
#include "core/chance.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/gui_layout.h"
#include "core/objects.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

// Codes of the overlay layer.
constexpr int covered = 37;
// Neither of these is a frame: draw_fow skips both and takes any other code as a frame of the fog
// sprite, such as 37 for a covered cell.
constexpr int uncovered = -1;
constexpr int never_covered = -2;

constexpr int fewest_leaves = 15;
constexpr int most_leaves = 20;
constexpr double leaf_scatter = 10;
constexpr double darkest_leaf = 0.25;

}  // namespace

void Overlay_check() {
  if (canopy().Overlay.exists() || !flow().focused) return;
  canopy().Overlay = rt::gfx().make_surface(PCD(Gui::overlay_side, Gui::overlay_side));
  // Making the surface also resets the codes, even where cells had been uncovered.
  redraw_overlay();
}

void redraw_overlay() {
  dungeon().tiles[Layer::overlay].fill(covered);
  canopy().Overlay.clear(Col::black, 1);
}

void draw_leaves(Cell cell) {
  const auto target = rt::gfx().target(canopy().Overlay);
  const int leafy_number = rt::sprites().frame_count(Spr::leaves_spr);
  for (int left = rt::rng().whole(fewest_leaves, most_leaves); left > 0; --left) {
    const int frame = rrandom(leafy_number - 1);
    const Vec2 at = centre_of(cell) + scatter(leaf_scatter);
    const Colour shade = rt::darkened(Col::white, rt::rng().real(darkest_leaf));
    rt::gfx().draw_sprite(Spr::leaves_spr, at, {.frame = frame, .colour = shade});
  }
}

void draw_fow(Cell cell, double opacity) {
  const int code = dungeon().tiles[Layer::overlay][cell];
  if (code == uncovered || code == never_covered) return;
  rt::gfx().draw_sprite(Spr::fog_tile_spr, corner_of(cell), {.frame = code, .alpha = opacity});
}

void Overlay_Tiles(double opacity) {
  const Rect view = rt::world().view().area();
  const Cell first = cell_at(view.corner());
  const Cell last = cell_at(view.corner() + view.size());
  // Clipping keeps the grid lookup in draw_fow inside the floor when the view hangs over its edge.
  for (const Cell cell : Region{first.x, first.y, last.x, last.y}.clipped(whole_floor)) {
    draw_fow(cell, opacity);
  }
}

void Draw_Surfaces() {
  const rt::Instance* player = rt::first_of(Obj::player);
  if (player != nullptr && !player->visible) Overlay_Tiles(1);
}

}  // namespace mv
