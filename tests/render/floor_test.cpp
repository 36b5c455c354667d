// The drawing passes' rules, on small hand-made floors and without a window.

#include <set>

#include "actors/creatures/offscreen.h"
#include "asset_numbers.h"
#include "core/dungeon.h"
#include "core/errors.h"
#include "core/explored_code.h"
#include "core/running_core.h"
#include "effects/decal_layer.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "floorgen/edit_log.h"
#include "render/darkness.h"
#include "render/floor_tiles.h"
#include "render/hud/gauges.h"
#include "render/minimap.h"
#include "render/sight.h"
#include "render/spiral_search.h"
#include "render/surfaces.h"
#include "render/tile_table.h"
#include "runtime/graphics/tiles.h"
#include "runtime/particles/particles.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Solid rock, to carve into.
class HandMadeFloor : public RunningCore {
 protected:
  HandMadeFloor() {
    particle_system_init();
    dungeon().tiles[Layer::wall].fill(Tile::stone);
    dungeon().mm_grid.fill(Col::cyan);
    flow().show_loading = false;
  }

  // Opens a region in three grids at once. A region includes its last column and row, so {10, 10,
  // 14, 14} is five cells by five.
  static void carve(const Region& region, int ground = Tile::hall) {
    dungeon().tiles[Layer::wall].fill(region, Tile::none);
    dungeon().tiles[Layer::ground].fill(region, ground);
    dungeon().mm_grid.fill(region, Col::blue);
  }

  /// The columns, on their sheet, of the tiles of one depth over a point; topmost first.
  static std::vector<int> tiles_over(Vec2 point, double depth) {
    // A local copy, since the loop below removes each tile it finds to reach the next one under
    // it.
    rt::Tiles tiles = rt::gfx().tiles();
    std::vector<int> columns;
    while (const auto id = tiles.find(depth, point)) {
      const rt::Tile& tile = *tiles.get(*id);
      // Columns lie 17 pixels apart on wall_tiles_bg and 16 apart on other sheets, so column 14
      // begins at 238 on the first and at 224 on the rest.
      columns.push_back(static_cast<int>(tile.part.left) /
                        (tile.sheet == Spr::wall_tiles_bg ? 17 : 16));
      tiles.remove(*id);
    }
    return columns;
  }
  static std::vector<int> tiles_on(Cell cell, double depth) {
    return tiles_over(centre_of(cell), depth);
  }
  static std::vector<int> face_of(Cell cell) {
    return tiles_over(corner_of(cell) + Vec2{8, 16}, Depth::wall_faces);
  }
};

// A room with a pillar at {12, 12} and a closed door at {14, 14}, and a lone open cell at {20,
// 20}. The expected columns follow from which neighbours are open: the pillar is open on all four
// sides and gets 0, {12, 9} only below and gets 14, {9, 12} only to the right and gets 13.
TEST_F(HandMadeFloor, WallsAndShadeFollowTheirNeighbours) {
  carve({10, 10, 14, 14});
  carve({20, 20, 20, 20});
  dungeon().tiles[Layer::wall][{12, 12}] = Tile::stone;
  dungeon().tiles[Layer::wall][{14, 14}] = Tile::closed_door;
  Init_Tiles();

  EXPECT_THAT(tiles_on({5, 5}, Depth::wall_tops), IsEmpty());
  EXPECT_THAT(tiles_on({12, 12}, Depth::wall_tops), ElementsAre(0));
  EXPECT_THAT(tiles_on({12, 9}, Depth::wall_tops), ElementsAre(14));
  EXPECT_THAT(face_of({12, 9}), ElementsAre(14));
  EXPECT_THAT(tiles_on({9, 12}, Depth::wall_tops), ElementsAre(13));
  EXPECT_THAT(face_of({9, 12}), IsEmpty());
  EXPECT_THAT(tiles_on({9, 9}, Depth::wall_tops), ElementsAre(19));
  EXPECT_THAT(tiles_on({9, 9}, Depth::wall_caps), ElementsAre(18));
  EXPECT_THAT(tiles_on({14, 14}, Depth::wall_tops), IsEmpty()) << "a door is no wall";

  EXPECT_THAT(tiles_on({10, 10}, Depth::wall_shade), ElementsAre(6));
  EXPECT_THAT(tiles_on({13, 13}, Depth::wall_shade), ElementsAre(15));
  EXPECT_THAT(tiles_on({13, 13}, Depth::floor_decoration), IsEmpty());
  EXPECT_THAT(tiles_on({20, 20}, Depth::wall_shade), ElementsAre(14));
}

TEST_F(HandMadeFloor, AChangedCellIsTiledAsIfItHadAlwaysBeenSo) {
  carve({10, 10, 12, 12});
  // The change_tile() below touches the wall layer alone, so the ground has to be there
  // beforehand.
  dungeon().tiles[Layer::ground][{11, 9}] = Tile::hall;
  Init_Tiles();
  change_tile({11, 9}, Layer::wall, Tile::none);
  EXPECT_THAT(memlist(), ElementsAre(Edit{{11, 9}, Layer::wall, Tile::none}));

  const auto survey = [] {
    std::vector<std::vector<int>> found;
    for (const Cell cell : Region::around({11, 9}, 3)) {
      found.push_back(face_of(cell));
      for (const double depth :
           {Depth::floor, Depth::wall_shade, Depth::wall_tops, Depth::wall_caps}) {
        found.push_back(tiles_on(cell, depth));
      }
    }
    return found;
  };
  const auto patched = survey();
  // Emptied first, so that the second survey can find nothing that the patch laid.
  rt::gfx().tiles().clear();
  Init_Tiles();
  EXPECT_EQ(patched, survey());
}

TEST_F(HandMadeFloor, TheVariantCodeAddsATileAndLeavesTheGeneratorAlone) {
  // Kept as a copy; a number drawn from the generator would make the two states differ.
  const rt::Random before = rt::rng();
  draw_textile(Tile::variant, {3, 4}, Depth::floor, rt::rng());
  EXPECT_EQ(rt::gfx().tiles().count(), 1);
  EXPECT_TRUE(rt::rng() == before);
}

TEST_F(HandMadeFloor, SightStopsAtTheFirstWall) {
  carve({10, 10, 30, 10});
  rt::Instance& hero = rt::spawn(Obj::player, centre_of({12, 12}));
  Sight_Scan();
  EXPECT_FALSE(explored().seen({12, 12})) << "nothing is seen from inside a wall";

  // To the left the end wall at {9, 10} is seen and the rock behind it is not. To the right the
  // corridor is open as far as column 30, yet sight ends at column 19, seven cells away.
  hero.move_to(centre_of({12, 10}));
  Sight_Scan();
  EXPECT_TRUE(explored().seen({9, 10}));
  EXPECT_FALSE(explored().seen({8, 10}));
  EXPECT_TRUE(explored().seen({19, 10}));
  EXPECT_FALSE(explored().seen({20, 10}));
}

TEST_F(HandMadeFloor, ThePainterWorksOutwardAFewCellsAtATimeAndThenRests) {
  Surface_Check(SurfaceIndex::minimap);
  for (const Cell cell : Region{17, 20, 23, 20}) explored().reveal(cell);
  const auto painted = [] {
    return std::ranges::count(explored().drawn_grid.cells(), Paint::done);
  };

  // Seven cells wait for paint, columns 17 to 23. The first call does five of them and leaves
  // activearting on; the second does the last two, turns it off and arms resume_minimap.
  active_artist(centre_of({20, 20}));
  EXPECT_EQ(painted(), 5);
  EXPECT_EQ(explored().drawn_grid(20, 20), Paint::done);
  EXPECT_TRUE(explored().activearting);
  active_artist(centre_of({20, 20}));
  EXPECT_EQ(painted(), 7);
  EXPECT_FALSE(explored().activearting);
  EXPECT_TRUE(flow().Dalarm.armed(ControllerAlarm::resume_minimap));
}

TEST(SpiralSearch, WindsOutwardAndStaysOnTheGrid) {
  Grid<int> grid(9, 9, 5);
  std::vector<Cell> visited;
  walk_spiral(grid, {2, 3, 6, 5}, [&](const SpiralFind& here) {
    visited.push_back(here.cell);
    return true;
  });
  EXPECT_EQ(visited,
            (std::vector<Cell>{{4, 4}, {3, 4}, {2, 4}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {5, 4}}));

  grid(0, 0) = 3;
  EXPECT_EQ(grid_find_xy_min(grid, {-2, -2, 4, 4}, 0), (SpiralFind{{0, 0}, 3}));
  // Among equal values the cell in the middle, where the walk starts, is the one reported. In the
  // next line the find carries the last argument, 2, and not the 3 stored in the cell.
  EXPECT_EQ(grid_find_xy_min_exception(grid, {0, 0, 4, 4}, 6), (SpiralFind{{2, 2}, 5}));
  EXPECT_EQ(grid_find_xy_min_exception(grid, {0, 0, 4, 4}, 2), (SpiralFind{{0, 0}, 2}));
}

TEST_F(HandMadeFloor, AFloorStartsWithWhatWasStoredItsStartRoomAndItsStairs) {
  Load_Fow(std::nullopt);
  EXPECT_THAT(errors().Error_Log, ElementsAre("No ascend stairs created."));

  carve({10, 10, 11, 11});
  rt::world().deactivate(rt::spawn(Obj::ascend, corner_of({30, 30})));
  Grid<Colour> stored = floor_grid(unseen);
  stored(50, 50) = Col::red;
  progress().PLAYERMAP[explored_map_key(1)] = convert_nmap(stored);
  Load_Fow(Room{.corner = {10, 10}, .shape = {2, 2, 1}});

  // One cell comes from the stored map, sixteen from the room of two by two with the ring of walls
  // round it, and five from the stairs, which count although they are inactive: 22 in all.
  EXPECT_EQ(std::ranges::count(explored().drawn_grid.cells(), Paint::due), 1 + 4 * 4 + 5);
  for (const Cell cell : {Cell{50, 50}, Cell{9, 9}, Cell{30, 31}})
    EXPECT_TRUE(explored().seen(cell));
}

TEST_F(HandMadeFloor, EverySeventhBuildLightsTheFirstTwentySeenTorches) {
  rt::world().view().position = corner_of({20, 20});
  // Row 18 has torches too but stays unexplored, so it adds none to the buffer.
  offscreen().torch_array.fill({0, 18, 63, 20}, Tile::wall_torch);
  for (const Cell cell : Region{0, 19, 63, 20}) explored().reveal(cell);

  for (int build = 0; build < 6; ++build) Shadow_Screen();
  EXPECT_THAT(darkness().torch_buffer, IsEmpty());
  Shadow_Screen();
  ASSERT_EQ(darkness().torch_buffer.size(), 20U);
  // The scan starts two columns left of the view and goes row by row: fifteen torches from row 19,
  // columns 18 to 32, and then five from row 20, which ends the twenty at {22, 20}.
  EXPECT_EQ(darkness().torch_buffer.front(), (Cell{18, 19}));
  EXPECT_EQ(darkness().torch_buffer.back(), (Cell{22, 20}));
}

TEST_F(HandMadeFloor, SurfacesAreSizedByTheSettingAndMadeOnlyInFocus) {
  const Vec2 window = display().size();
  const struct {
    double mode;
    Vec2 water;
    Vec2 distortion;
  } cases[] = {{3, window, window},
               {2, view_size, window},
               {0, view_size, window},
               {1, view_size, view_size}};
  for (const auto& [mode, water, distortion] : cases) {
    settings().SETTING[Setting::surface_mode] = mode;
    serve_surface_refresh();
    EXPECT_EQ(surfaces().WAT.size(), water) << mode;
    EXPECT_EQ(surfaces().surfglass.size(), distortion) << mode;
  }
  EXPECT_FALSE(Surface_Check(SurfaceIndex::count));

  Surfaces_Free();
  // Cleared here so that the true found below can only come from Surfaces_Check_All(), which makes
  // no surface without focus but still asks for this refresh.
  flow().focused = hud().inv_surf_refresh = false;
  Surfaces_Check_All();
  EXPECT_FALSE(surfaces().surf.exists());
  EXPECT_FALSE(decal_layer().background.exists());
  EXPECT_TRUE(hud().inv_surf_refresh);
}

TEST_F(HandMadeFloor, ReplayedDecalsFallWhereTheyFellBefore) {
  const auto landings = [] {
    std::set<double> found;
    for (const rt::Particle& particle : PS(psys_surf).particles())
      found.insert(particle.position.x);
    PS(psys_surf).clear_particles();
    return found;
  };
  // Two bursts of three on areas that do not overlap. The set holds each x once, so a size of 6
  // also shows that no two landed at the same x.
  for (const double x : {0, 100}) Pburst(psys_surf, Rect{x, 0, x + 50, 50}, Fx::flame_lick, 3);
  const std::set<double> first = landings();
  ASSERT_EQ(first.size(), 6U);
  replay_decals();
  EXPECT_EQ(landings(), first);
  // One entry for each burst; replaying must not record them again, or the list would grow with
  // each replay.
  EXPECT_EQ(decals().SurfPartCache.size(), 2U);
}

TEST_F(HandMadeFloor, GaugesNeverShowAFrameBeyondTheirEnds) {
  EXPECT_EQ(gauge_frame(Spr::heart_spr, -0.3), 0);
  EXPECT_EQ(gauge_frame(Spr::heart_spr, 1.2), rt::sprites().frame_count(Spr::heart_spr) - 1);
  // The frame is 100 less the sanity, held between 0 and 100: 40 gives 60, 130 gives 0 and -5
  // gives 100.
  EXPECT_EQ(sanity_overlay_frame(130), 0);
  EXPECT_EQ(sanity_overlay_frame(40), 60);
  EXPECT_EQ(sanity_overlay_frame(-5), 100);
}

}  // namespace
}  // namespace mv
