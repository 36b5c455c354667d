#include "altgen/overworld/map_view.h"

#include "altgen/overworld/world.h"
#include "floorgen/triangulation.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

constexpr int shown_side = 2 * Overworld::side;
/// The surface's first row and column stay clear.
constexpr Cell inset{1, 1};
/// Starting here leaves one copy of the world whole, in the middle.
constexpr Cell first_shown{Overworld::side / 2, Overworld::side / 2};

}  // namespace

void redraw_map() {
  rt::Graphics& gfx = rt::gfx();
  rt::Surface& surface = world_map_view().map_surf;
  if (!surface.exists()) surface = gfx.make_surface(inset.x + shown_side, inset.y + shown_side);

  const Overworld& world = World();
  const auto target = gfx.target(surface);
  gfx.clear();
  for (const Cell offset : Region{0, 0, shown_side - 1, shown_side - 1}) {
    const Cell cell = Overworld::wrapped(first_shown + offset);
    const bool is_guild = world.terrain[cell] == Terrain::guild_town;
    gfx.draw_point(point_of(inset + offset), is_guild ? Col::red : world.colours[cell]);
  }
}

}  // namespace mv
