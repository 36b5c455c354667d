/*
 * Checks floor building from whole floors down to the tools beneath them: joining rooms by their
 * entry markers, placing creatures and walls, measuring distances and making single rooms. The
 * floor tests run many seeds, compare a direct build with the one that works on the game's shared
 * state, and feed in rooms that cannot work to see the errors. The lower tests use small grids
 * whose results can be worked out by hand. Tests that touch the progress or look of a floor first
 * set up a BareGame, which boots nothing.
 */
#include <gmock/gmock.h>

#include "altgen/features/distance_map.h"
#include "altgen/features/entries.h"
#include "altgen/features/feature_floor.h"
#include "altgen/features/floor_tools.h"
#include "altgen/features/joining.h"
#include "altgen/features/room_templates.h"
#include "bare_game.h"
#include "core/dungeon.h"
#include "editor/level_file.h"
#include "floorgen/generator.h"
#include "floorgen/level_queries.h"
#include "floorgen/older_shapes.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Creatures are stored in a layer of their own, so counting them needs the last argument.
int count(const GridArray& level, rt::ObjectId object, int layer = Layer::object) {
  return grid_count(level[layer], code_of(object));
}

TEST(FeatureFloor, AThousandSeedsGiveSealedFloorsWithBothStairsJoined) {
  const test::BareGame game;
  const FeatureSet set = set_features(1);
  const FloorLook look;
  for (int seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    // Odd seeds arrive from the floor below, so the start mark must lie at the landing of the
    // stairs down, and for even seeds at that of the stairs up.
    const bool from_below = seed % 2 == 1;
    const Exit exit = from_below ? Exit::stairs_up : Exit::stairs_down;
    const GridArray level =
        make_feature_floor({.seed = seed, .last_exit = exit, .look = look}, set).level;
    ASSERT_TRUE(is_passable(level));
    ASSERT_EQ(count(level, Obj::ascend) + count(level, Obj::decend), 2);
    ASSERT_EQ(level[Layer::creature].find(start_mark),
              landing_of(level, from_below ? Obj::decend : Obj::ascend));
    for (const Cell cell : whole_floor) {
      // A cell with ground and no wall must have ground on all four sides, or the floor would be
      // open to the void there.
      if (level[Layer::ground][cell] == Tile::none || level[Layer::wall][cell] != 0) continue;
      ASSERT_FALSE(grid_get_cardinal_check(level[Layer::ground], cell, Tile::none));
    }
  }
}

TEST(FeatureFloor, TakesOverTheFloorInPlay) {
  const test::BareGame game;
  progress().seed = 7;
  // Switched off beforehand, so that finding it on afterwards proves GT_Dungeon() wrote the look.
  floor_look().graphics_controller.mist = false;
  const GridArray level = GT_Dungeon();
  EXPECT_EQ(level, make_feature_floor(7, 1).level);
  EXPECT_NE(level, make_feature_floor(8, 1).level);
  EXPECT_TRUE(floor_look().graphics_controller.mist);
  EXPECT_EQ(floor_look().entity_list.size(), 5u);
  EXPECT_EQ(explored().new_grid[*level[Layer::creature].find(start_mark)], Col::red);
}

TEST(FeatureFloor, RoomsThatCannotMakeAFloorAreReported) {
  // A single cell without an entry marker cannot be joined to anything, so as an essential room it
  // makes the build fail.
  const GridArray no_marker = grid_array_create(1, 1, Layer::count);
  const FeatureSet never_fits{.features = {no_marker}, .Essential_FE = {no_marker}};
  EXPECT_THAT([&] { make_feature_floor({}, never_fits); },
              ThrowsMessage<GenerationError>(HasSubstr("cannot be placed")));

  FeatureSet dead_ends;
  for (const rt::ObjectId marker : {Obj::EP_right, Obj::EP_up, Obj::EP_left, Obj::EP_down}) {
    dead_ends.features.push_back(no_marker);
    // Each room is one cell with one marker. Joining uses up that marker, so the floor runs out of
    // open entries before it can grow.
    dead_ends.features.back()[Layer::object].fill(code_of(marker));
  }
  EXPECT_THAT([&] { make_feature_floor({}, dead_ends); },
              ThrowsMessage<GenerationError>(HasSubstr("Uh oh...")));
}

TEST(FeatureFloor, ARoomOfAnotherVersionIsFatal) {
  const rt::test::TemporaryFolder assets;
  for (const auto& entry : std::filesystem::directory_iterator(rt::test::baked_assets())) {
    const std::filesystem::path name = entry.path().filename();
    // The rooms folder is made anew and not linked, because writing through a link would change
    // the shared assets. The other entries are only read, so links will do.
    if (name != "rooms") std::filesystem::create_symlink(entry, assets.path() / name);
  }
  std::filesystem::create_directory(assets.path() / "rooms");
  rt::Bytes newer = *rt::read_bytes(rt::test::baked_assets() / "rooms/cistern.CLEAN");
  // Changes one byte of the header, after which the version is reported as 1.1.
  newer[8] = '1';
  write_level_file(newer, assets.path() / "rooms/cistern.CLEAN");

  const rt::Runtime runtime({.assets = assets.path()});
  EXPECT_THAT([] { get_room(RoomKey::cistern); },
              ThrowsMessage<rt::FatalError>(HasSubstr("1.1Current version")));
}

TEST(Entries, MarkersOpenEntriesOrCloseThoseTheyMeet) {
  Grid<int> room(3, 3);
  room(0, 1) = code_of(Obj::EP_left);
  room(1, 0) = code_of(Obj::EP_up);
  room(1, 2) = code_of(Obj::EP_down);
  room(2, 0) = room(2, 2) = code_of(Obj::EP_right);

  OpenEntries met;
  met.open({11, 3}, Side::left);
  // The room's corner is at (10, 0), so its marker (2, 0) opens (12, 0). The side passed is the
  // one joined, and its marker (0, 1) opens nothing. The down marker lands on (11, 2), right above
  // the entry at (11, 3), and that entry is closed.
  entry_point(room, met, {10, 0}, Side::left);
  EXPECT_THAT(met.Entry_List, ElementsAre(Cell{12, 0}, Cell{11, 0}));
  EXPECT_EQ(met.entry_grid(11, 0), Side::up);
  EXPECT_EQ(met.entry_grid(11, 3), std::nullopt);

  OpenEntries swept_twice;
  // Now down is the joined side, so the left marker opens (10, 1) while the one at (1, 2) adds
  // nothing. The order of the list is checked too.
  entry_point(room, swept_twice, {10, 0}, Side::down);
  EXPECT_THAT(swept_twice.Entry_List,
              ElementsAre(Cell{12, 0}, Cell{10, 1}, Cell{11, 0}, Cell{12, 2}));
}

TEST(Entries, ListsByDirectionPlaceARoom) {
  rt::Random random;
  EntryLists lists;
  lists[Side::right] = {.x = {0}, .y = {9}};
  Cell join{20, 20};
  // For the right side just y is taken from the list, so the join becomes (20, 9). Running it
  // twice shows that the entry is not used up.
  for (int twice = 0; twice < 2; ++twice) find_entry(Side::right, lists, join, random);
  EXPECT_EQ(join, (Cell{20, 9}));
  EXPECT_THAT(lists[Side::right].x, ElementsAre(0));
  // The room's extent is taken off the join: 20 - 5 = 15 across, and 9 - 4 = 5 upwards in the next
  // line.
  EXPECT_EQ(get_xpos(Side::right, 5, join, random), 15);
  EXPECT_EQ(get_ypos(Side::up, 4, join, random), 5);

  GridArray room = create_array_grid(3, 3);
  lists[Side::down] = {.x = {30}, .y = {12}};
  EXPECT_FALSE(get_entry_points(Side::down, room, lists, join, random));
  room[Layer::object](2, 0) = code_of(Obj::EP_up);
  // The marker sits at column 2, so the room shifts left to 30 - 2 = 28 and goes one row below the
  // entry, 12 + 1 = 13. Success removes the entry, whereas the failed call before it left the
  // entry in place.
  EXPECT_TRUE(get_entry_points(Side::down, room, lists, join, random));
  EXPECT_EQ(join, (Cell{28, 13}));
  EXPECT_TRUE(lists[Side::down].x.empty());
}

TEST(FloorTools, CreaturesKeepOffWallsEdgesAndTheStart) {
  rt::Random random;
  std::vector creatures = {Obj::imp};
  GridArray level = empty_level_grid();
  // With no ground there is no cell for a creature, which is an error.
  EXPECT_THROW(Spawn_Enemies(level, creatures, 1, random), GenerationError);

  level[Layer::ground].fill({10, 10, 21, 12}, Tile::dirt);
  level[Layer::creature](11, 11) = start_mark;
  level[Layer::wall](19, 11) = Tile::stone;
  // Five are asked for but one fits, and that is no error. The edges rule out all but row 11 from
  // 11 to 20. The start keeps 12 to 18 clear, 19 is wall, and so (20, 11) remains, 9 cells from
  // the start.
  Spawn_Enemies(level, creatures, 5, random);
  EXPECT_EQ(count(level, Obj::imp, Layer::creature), 1);
  EXPECT_EQ(level[Layer::creature](20, 11), code_of(Obj::imp));

  add_walls(level, Tile::basalt);
  // The ground is 12 by 3 cells and its surrounding ring 14 by 5, so 70 - 36 = 34 walls are added.
  // The stone inside is not replaced.
  EXPECT_EQ(grid_count(level[Layer::wall], Tile::basalt), 14 * 5 - 12 * 3);
}

TEST(DistanceMap, CountsSideStepsFromTheNearestZero) {
  Grid<int> mask = floor_grid(1);
  Grid<int> sourceless = mask;
  Dijkstra_Map(sourceless);
  // Without a zero to count from, each cell ends at far_away.
  EXPECT_EQ(grid_nonhits(sourceless, far_away), 0);

  mask(63, 60) = 0;
  const Grid<int> distances = Create_Dijkstra_Map(mask);
  // Diagonal moves count as two steps. From (0, 0) that makes 63 + 60 = 123, far enough to get the
  // second colour below.
  for (const Cell c : whole_floor) ASSERT_EQ(distances[c], 63 - c.x + std::abs(60 - c.y));
  EXPECT_EQ(Dijkstra_Map_Color(distances, Col::red, Col::blue)(0, 0), Col::blue);
  Dijkstra_Map(mask);
  EXPECT_EQ(mask, distances);
}

// A cell below 0 is read by its magnitude, so it climbs to 0 and then serves as a source itself.
TEST(DistanceMap, CellsBelowZeroClimbToSourcesAndPullTheirNeighboursDown) {
  struct Case {
    std::vector<int> row, relaxed;
  };
  // In the first row the third cell ends at 0 too, so the count goes on from there with 1 and 2.
  // The last row has no negative cell and gives plain distances.
  const Case cases[] = {
      {{-3, 9, 9, 9, 9}, {0, 0, 0, 1, 2}},
      {{0, -2}, {0, 0}},
      {{1, -1, 7}, {0, 0, 1}},
      {{9, 0, 9, 9}, {1, 0, 1, 2}},
  };
  for (const Case& test : cases) {
    Grid<int> line(static_cast<int>(test.row.size()), 1);
    for (int x = 0; x < line.width(); ++x) line(x, 0) = test.row[x];
    Iterate_Dijkstra_Map(line);
    std::vector<int> relaxed;
    for (int x = 0; x < line.width(); ++x) relaxed.push_back(line(x, 0));
    EXPECT_EQ(relaxed, test.relaxed) << testing::PrintToString(test.row);
  }
}

TEST(RoomTemplates, KeepToTheirSizesAndContents) {
  struct Case {
    RoomTemplate make;
    int least_side, most_side;
    rt::ObjectId object;
    int least, most;
  };
  // The counts follow from the sizes: lava fills its room, from 2 * 2 = 4 to 6 * 6 = 36, and pits
  // fit the inside without the rim, from 1 * 1 to 3 * 3.
  const Case cases[] = {
      {STR_Room, 8, 8, Obj::boulder, 28, 28},
      {Test_Room, 20, 20, Obj::grass, 297, 297},
      {Flora_Demora_Room, 20, 20, Obj::Flora_Demora, 1, 1},
      {Hidden_Room, 6, 6, Obj::hidden_room_controller, 1, 1},
      {Anvil_Room_new, 2, 4, Obj::anvil, 1, 1},
      {Spikey_Room, 2, 6, Obj::spikey, 1, 3},
      {Empty_Room, 2, 6, Obj::water, 0, 6},
      {Lava_Room, 2, 6, Obj::lava, 4, 36},
      {Treasure_Room, 2, 3, Obj::treasure_chest, 1, 3},
      {Pit_Room, 3, 5, Obj::pit, 1, 9},
      {Trap_Room, 2, 6, Obj::bear_trap, 0, 2},
      {Hallway, 5, 8, Obj::grass, 0, 0},
      {Decend_Room, 5, 5, Obj::decend, 1, 1},
      {Ascend_Room, 5, 5, Obj::ascend, 1, 1},
  };
  const FloorLook look{.default_ground = Tile::dirt, .default_walls = Tile::stone};
  rt::Random random;
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Sets are sorted, so their first and last elements are the extremes. Both must equal the
    // table, so 300 rooms have to reach each limit as well as stay within it.
    std::set<int> widths, counts;
    for (int made = 0; made < 300; ++made) {
      const GridArray room = c.make({Side::left, look, random});
      widths.insert(room[Layer::ground].width());
      counts.insert(count(room, c.object));
    }
    EXPECT_EQ(std::pair(*widths.begin(), *widths.rbegin()), std::pair(c.least_side, c.most_side));
    EXPECT_EQ(std::pair(*counts.begin(), *counts.rbegin()), std::pair(c.least, c.most));
  }
  // A hallway runs along the side it is made for: 5 to 8 wide for the left, but a single cell wide
  // going up.
  EXPECT_EQ(Hallway({Side::up, look, random})[Layer::ground].width(), 1);
}

TEST(RoomTemplates, TheStandardProfileNamesItsShapesAndPacksAFloor) {
  const RoomProfile profile = room_profile(rp_standard());
  std::vector<ShapeMaker> shapes;
  for (const RoomProfile::Row& row : profile.rows) shapes.push_back(row.make);
  // The order of the rows is checked as well as their shapes.
  EXPECT_THAT(shapes, ElementsAre(rs_big_room, rs_triangle, rs_circle, rs_small_room));
  rt::Random random;
  EXPECT_GT(pack_rooms(profile, random).size(), 10u);
}

}  // namespace
}  // namespace mv
