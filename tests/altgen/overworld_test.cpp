/*
 * Follows the overworld from its making to its use: the map that grows from a seed, its roads and
 * shore, the file that stores it, the view that shows it, and the edge exits that lead from one
 * map to the next. Generated worlds are judged by rules of distance, while small hand-painted ones
 * have exact results. The file and view tests share the global World() with the code they call, so
 * they fill it first and run inside a test::BareGame. The exits are checked first on bare floor
 * plans and then in a running game.
 */
#include <limits>

#include "actors/player/player.h"
#include "altgen/bare_game.h"
#include "altgen/grid_tools.h"
#include "altgen/overworld/edge_exits.h"
#include "altgen/overworld/generator.h"
#include "altgen/overworld/map_view.h"
#include "altgen/overworld/world_file.h"
#include "app/floor_loader.h"
#include "core/colours.h"
#include "core/floor_flow.h"
#include "core/whereabouts.h"
#include "floorgen/sketch.h"
#include "runtime/files.h"
#include "runtime/image.h"
#include "support/running_game.h"

namespace mv {
namespace {

bool any_within(const Overworld& world, Cell cell, double reach, Terrain kind) {
  return find_in_disk(world.terrain, cell, reach, [&](Terrain found) { return found == kind; })
      .has_value();
}

TEST(Overworld, IsTheSameForASeedAndKeepsItsDistances) {
  const Overworld world = make_overworld(7);
  EXPECT_TRUE(world == make_overworld(7));
  EXPECT_FALSE(world == make_overworld(8));

  // This must stop the test on failure, because the next line dereferences world.guild().
  ASSERT_EQ(grid_count(world.terrain, Terrain::guild_town), 1);
  EXPECT_TRUE(any_within(world, *world.guild(), 1.5, Terrain::road));
  // Codes 0 to 5 must each occur somewhere and 6 must not; 7 is the guild town, counted above.
  for (int code = 0; code <= 6; ++code) {
    EXPECT_EQ(grid_count(world.terrain, Terrain(code)) > 0, code != 6) << code;
  }
  for (const Cell cell : world.terrain.bounds()) {
    if (world.terrain[cell] == Terrain::mountains) {
      EXPECT_FALSE(any_within(world, cell, 2, Terrain::water));
    }
    if (world.terrain[cell] != Terrain::town) continue;
    for (const Terrain wild : {Terrain::water, Terrain::forest, Terrain::mountains}) {
      EXPECT_FALSE(any_within(world, cell, 1, wild));
    }
    for (const Cell other : world.terrain.disk(cell.x, cell.y, 5)) {
      // The comparison leans on the order of the terrain codes: being below town rules out other
      // towns and the guild town alike within 5 cells.
      EXPECT_TRUE(other == cell || world.terrain[other] < Terrain::town);
    }
  }
}

TEST(Overworld, RoadsGoRoundTheWildsAndALoneTownGetsNeitherRoadNorGuild) {
  rt::Random random;
  Overworld world;
  // These towns are too far apart to be joined, so each counts as alone and no guild is placed.
  world.terrain(2, 2) = world.terrain(120, 120) = Terrain::town;
  Roads(world, random);
  Set_Guild_Location(world, random);
  EXPECT_EQ(grid_count(world.terrain, Terrain::road), 0);
  EXPECT_EQ(world.guild(), std::nullopt);

  world.terrain(12, 2) = Terrain::town;
  // Ten cells of forest stand between the towns at (2, 2) and (12, 2), and the first gap is at (7,
  // 10). The unchanged forest count shows that the road went round, and the town count that it did
  // not overwrite its ends.
  world.terrain.fill({7, 0, 7, 9}, Terrain::forest);
  Roads(world, random);
  EXPECT_EQ(grid_count(world.terrain, Terrain::forest), 10);
  EXPECT_EQ(grid_count(world.terrain, Terrain::town), 3);
  EXPECT_EQ(world.terrain(7, 10), Terrain::road);
}

TEST(Overworld, TheShoreRunsAcrossTheEdges) {
  rt::Random random;
  Overworld world;
  // Column 127 stays unpainted. Column 0 touches it only across the edge of the map, so its change
  // of colour proves the wrap, while columns 1 to 125 have sea on both sides and must stay as they
  // are.
  for (const Cell cell : Region{0, 0, 126, 127}) {
    world.paint(cell, Terrain::water, colors[Hue::sea]);
  }
  outline_generate(world, random);
  EXPECT_LT(grid_mode_total(world.colours, {0, 0, 0, 127}, colors[Hue::sea]), 16);
  EXPECT_EQ(grid_mode_total(world.colours, {1, 0, 125, 127}, colors[Hue::sea]), 125 * 128);
}

TEST(WorldFile, MatchesItsLayoutByteForByte) {
  Overworld world;
  world.paint({0, 0}, Terrain::forest, Col::red);
  world.paint({1, 0}, Terrain::guild_town, Col::white);
  world.paint({0, 1}, Terrain::water, Colour{1});

  // A cell takes 5 bytes, its terrain code and then its colour as a little-endian float, and 128 *
  // 128 * 5 is 81920. Cells run row by row, so (0, 1) starts at 128 * 5 = 640. Red is 255.0,
  // stored as 00 00 7f 43.
  rt::Bytes expected(81920);
  std::ranges::copy(rt::Bytes{1, 0x00, 0x00, 0x7f, 0x43, 7, 0xff, 0xff, 0x7f, 0x4b}, &expected[0]);
  std::ranges::copy(rt::Bytes{4, 0x00, 0x00, 0x80, 0x3f}, &expected[640]);
  EXPECT_EQ(encode_world(world), expected);
  EXPECT_TRUE(decode_world(expected) == world);
}

TEST(WorldFile, AWorldSurvivesIt) {
  test::BareGame game;
  progress().Save_Index = 3;
  ASSERT_TRUE(Generate_World(7));
  EXPECT_EQ(rt::read_bytes("World 3.dat").value().size(), 81920u);
  EXPECT_TRUE(whereabouts().at_guild());

  // Emptying the world and the whereabouts first makes sure that what is compared below came from
  // the file.
  const Overworld made = std::exchange(World(), {});
  whereabouts() = {};
  ASSERT_TRUE(Load_World());
  EXPECT_TRUE(World() == made);
  EXPECT_EQ(whereabouts().guild, made.guild());
  // Generating put the player at the guild; loading sets the guild's place but leaves the player's
  // cell alone.
  EXPECT_EQ(whereabouts().world_cell, Cell{});

  EXPECT_EQ(get_Wtype_name(Terrain::guild_town), "\"Morvane\"");
  EXPECT_EQ(get_Wtype_name(Terrain{6}), "\"\"");
}

TEST(WorldFile, FailuresAreReportedAndChangeNothing) {
  test::BareGame game;
  // Builds a file of the right length in which the last cell alone is given. A loader that wrote
  // cells straight into the world would have overwritten the rest before it met the bad one.
  const auto ending_in = [](std::uint8_t code, float colour) {
    rt::Bytes bytes(world_file_size - world_cell_bytes);
    rt::ByteWriter last;
    last.u8(code);
    last.f32(colour);
    bytes.insert(bytes.end(), last.bytes().begin(), last.bytes().end());
    return bytes;
  };
  // Three wrong lengths, then a code one past the guild town's 7, and colours that are negative,
  // fractional, one above the largest 24-bit value 16777215, or not a number.
  const rt::Bytes damaged[] = {
      {},
      rt::Bytes(world_file_size - 1),
      rt::Bytes(world_file_size + 1),
      ending_in(8, 0),
      ending_in(0, -1),
      ending_in(0, 0.5),
      ending_in(0, 16777216),
      ending_in(0, std::numeric_limits<float>::quiet_NaN()),
  };
  World().paint({0, 0}, Terrain::water, Col::blue);
  const Overworld before = World();

  // No file has been written yet, so this is the first failure to be logged.
  EXPECT_FALSE(Load_World());
  for (const rt::Bytes& bytes : damaged) {
    ASSERT_TRUE(rt::write_file("World 0.dat", bytes));
    EXPECT_FALSE(Load_World());
  }
  EXPECT_TRUE(World() == before);

  progress().Save_Index = 1;
  // A directory with the file's name makes the write fail.
  std::filesystem::create_directory(rt::storage_path("World 1.dat"));
  EXPECT_FALSE(Save_Grids());
  // One error per damaged file, plus the missing file and the failed save.
  EXPECT_EQ(errors().Error_Log.size(), std::size(damaged) + 2);
}

TEST(WorldMap, ShowsTheWorldFourTimesWithTheGuildInRed) {
  test::BareGame game(rt::VideoBackend::offscreen);
  World() = make_overworld(7);
  redraw_map();

  const rt::Image view = world_map_view().map_surf.read();
  ASSERT_EQ(view.width(), 257);
  EXPECT_EQ(view(0, 5).alpha, 0);
  EXPECT_EQ(view(5, 0).alpha, 0);
  // The view is two worlds wide plus a clear line at the left and top. It starts half a world in,
  // so pixel x shows column (x - 1 + 64) mod 128: 66 gives 129, which is column 1.
  EXPECT_EQ(view(1, 1).colour(), World().colours(64, 64));
  EXPECT_EQ(view(66, 65).colour(), World().colours(1, 0));
  EXPECT_EQ(view(256, 256).colour(), World().colours(63, 63));
  EXPECT_EQ(std::ranges::count(view.pixels(), Col::red, &rt::Pixel::colour), 4);
}

/// Open floor inside the border.
FloorPlan field(const FloorRequest& request) {
  FloorPlan plan = test::plan_from({"#"}, request);
  for (const Cell cell : whole_floor.grown(-border_depth)) plan.carve(cell);
  return plan;
}

TEST(EdgeExits, ThePlayerArrivesPastTheOppositeCorridor) {
  EdgeExits ways{};
  FloorPlan first = field({.seed = 5});
  Overworld_Exits(first, ways);
  EXPECT_EQ(first.creatures().find(start_mark), std::nullopt);

  const int row = ways[Side::left];
  EXPECT_EQ(test::sketch_of(first.R_grid, {0, row - 1, 4, row + 1}),
            (test::Sketch{"###..", ".....", "###.."}));
  // Each of the four corridors crosses a border three cells deep, giving 12 cells, with a side
  // cell on either hand, giving 24.
  EXPECT_EQ(grid_count(first.R_grid[Layer::overlay], OverlayCode::corridor), 12);
  EXPECT_EQ(grid_count(first.R_grid[Layer::overlay], OverlayCode::corridor_side), 24);

  // Whoever leaves by the east arrives at the left. The two functions place the start one cell
  // apart at the left and top, and on the same cell at the right and bottom.
  const struct {
    Exit left_by;
    Cell past_corridor;
    Cell inside_border;
  } cases[] = {
      {Exit::east, {3, row}, {4, row}},
      {Exit::west, {60, ways[Side::right]}, {60, ways[Side::right]}},
      {Exit::south, {ways[Side::up], 3}, {ways[Side::up], 4}},
      {Exit::north, {ways[Side::down], 60}, {ways[Side::down], 60}},
  };
  for (const auto& [left_by, past_corridor, inside_border] : cases) {
    EdgeExits again{};
    FloorPlan plan = field({.seed = 5, .floor_level = 9, .last_exit = left_by});
    Overworld_Exits(plan, again);
    // The exits must follow from the seed: another floor level and another last exit leave them in
    // place.
    EXPECT_EQ(again, ways);
    EXPECT_EQ(plan.creatures().find(start_mark), past_corridor);

    plan.creatures().fill(0);
    // Stairs are not an edge, so this call must place no mark; the count of one below would show a
    // second.
    Place_Player_Exit(Exit::stairs_up, plan.creatures(), ways);
    Place_Player_Exit(left_by, plan.creatures(), ways);
    EXPECT_EQ(grid_count(plan.creatures(), start_mark), 1);
    EXPECT_EQ(plan.creatures().find(start_mark), inside_border);
  }
}

TEST(EdgeExits, SolidRockIsCutThroughAllButTheFarEdge) {
  EdgeExits ways{};
  FloorPlan plan = test::plan_from({"#"}, {.seed = 5, .last_exit = Exit::east});
  Overworld_Exits(plan, ways);
  // With no floor to meet, the corridor from the left runs on to column 62 and leaves the last
  // one, 63, closed.
  EXPECT_EQ(plan.R_grid[Layer::overlay](62, ways[Side::left]), OverlayCode::corridor);
  EXPECT_NE(plan.walls()(63, ways[Side::left]), Tile::none);
}

TEST(EdgeExits, LeadToANewMapOfTheSameFloorOnlyWhenSwitchedOn) {
  // In a corner, north and south win over east and west. An edge begins at 1 on the low side and
  // at 63 on the high side, so (2, 62) crosses none.
  EXPECT_EQ(edge_crossed(corner_of({1, 63})), Exit::south);
  EXPECT_EQ(edge_crossed(corner_of({63, 1})), Exit::north);
  EXPECT_EQ(edge_crossed(corner_of({63, 2})), Exit::east);
  EXPECT_EQ(edge_crossed(corner_of({2, 62})), std::nullopt);

  GridArray level = RunningGame::hall();
  // Opens a way through the hall's wall so that the hero can stand at the west edge.
  level[Layer::wall].fill({0, 9, 5, 11}, Tile::none);
  level[Layer::ground].fill({0, 9, 5, 11}, Tile::flags);
  RunningGame game;
  game.start(level);
  game.hero().move_to(corner_of({1, 10}));
  game.run_frames(2);
  EXPECT_FALSE(flow().show_loading);

  // The next level must be ready before the switch goes on, because the hero already stands on the
  // edge and loading starts within two frames.
  use_level_for_next_floor(RunningGame::hall());
  floor_look().graphics_controller.edge_exits = true;
  game.run_frames(2);
  EXPECT_TRUE(flow().show_loading);
  game.finish_loading();
  EXPECT_EQ(progress().last_exit, Exit::west);
  EXPECT_EQ(progress().floor_level, 1);
}

}  // namespace
}  // namespace mv
