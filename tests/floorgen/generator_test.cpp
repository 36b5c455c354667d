/*
 * Holds floor generation to results that saved characters depend on, because a floor is rebuilt
 * from its seed and not stored. It covers the whole generator against known fingerprints, the
 * retry when a stage fails or the floor cannot be walked, the creatures offered at each depth, and
 * the log of edits replayed over a rebuilt floor. The small floors are drawn as text, placed in
 * the top-left corner of solid rock.
 */
#include "floorgen/generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/grids/fills.h"
#include "core/grids/grid_tools.h"
#include "floorgen/edit_log.h"
#include "floorgen/sketch.h"

namespace mv::test {
namespace {

using testing::ElementsAre;

/// FNV-1a over every cell of every layer.
std::uint64_t fingerprint(const GridArray& level) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const Grid<int>& layer : level) {
    // Each code goes in as one 32-bit unit, not byte by byte. The cast turns -1 into 0xffffffff,
    // so no sign bits spread into the upper half of the hash. The order of layers and cells counts
    // as well.
    for (const int code : layer.cells()) hash = (hash ^ std::uint32_t(code)) * 0x100000001b3;
  }
  return hash;
}

// A saved floor is its seed. If this fails, every saved character's floors have changed.
TEST(Generator, TheCatalogueOfSeedsStillGivesItsFloors) {
  // The rows include a negative seed and one beyond a signed 32-bit int. The last two need a
  // second attempt, which pins the seed chosen for a retry as well.
  const struct {
    std::int64_t seed;
    int floor;
    int scrolls_due;
    int attempts;
    std::uint64_t fingerprint;
  } catalogue[] = {
      {0, 1, 0, 1, 0x40b3c37a52c4d48f},    {7, 1, 1, 1, 0x6915a932a9864451},
      {7, 5, 2, 1, 0x53e47d7ad336ce5a},    {123456, 9, 0, 1, 0xa7cb2360ace1bbbb},
      {-31, 10, 1, 1, 0x2c6d147861e51422}, {4000000000, 12, 0, 1, 0x5e80c739f711bbaa},
      {1387, 5, 0, 2, 0xd856cd16238dc232}, {1599, 5, 0, 2, 0x87389f24b99862c8},
  };
  for (const auto& entry : catalogue) {
    SCOPED_TRACE(testing::Message() << "seed " << entry.seed << ", floor " << entry.floor);
    const FloorPlan plan = generate_floor(
        {.seed = entry.seed, .floor_level = entry.floor, .scrolls_due = entry.scrolls_due});
    EXPECT_EQ(plan.attempt, entry.attempts);
    EXPECT_EQ(fingerprint(plan.R_grid), entry.fingerprint);
  }
}

TEST(Generator, OnlyTheStartDependsOnTheWayIn) {
  for (int seed = 0; seed < 20; ++seed) {
    FloorPlan down = generate_floor({.seed = seed, .last_exit = Exit::stairs_down});
    FloorPlan up = generate_floor({.seed = seed, .last_exit = Exit::stairs_up});
    EXPECT_EQ(down.creatures().find(start_mark), landing_of(down.R_grid, Obj::ascend));
    EXPECT_EQ(up.creatures().find(start_mark), landing_of(up.R_grid, Obj::decend));
    // The start mark lies in the creature layer, so that layer is made equal before the rest is
    // compared.
    up.creatures() = down.creatures();
    EXPECT_TRUE(up.R_grid == down.R_grid);
    // Equal generators show that neither way in drew an extra number, which would shift whatever
    // is drawn later.
    EXPECT_EQ(up.random, down.random);
  }
}

TEST(Generator, APassableFloorNeedsOpenLandingsAndNoKey) {
  EXPECT_TRUE(is_passable(plan_from({"<.+.>"}).R_grid));
  EXPECT_TRUE(is_passable(plan_from({"<.L.>", "#...#"}).R_grid));
  // The landing is the cell right of '<' and left of '>'. In the third and fourth sketches a way
  // round exists through the lower row, yet a wall on a landing spoils it. In the fifth a door
  // stands on the landing, and the last has no stairs down.
  const Sketch impassable[] = {{"<.L.>"},          {"<.#.>"}, {"<#..>", "....."},
                               {"<..#>", "....."}, {"<+..>"}, {"<...."}};
  for (const Sketch& sketch : impassable) {
    EXPECT_FALSE(is_passable(plan_from(sketch).R_grid)) << sketch[0];
  }
}

TEST(Generator, AFailedStageIsCaughtUpFromAnotherSeed) {
  constexpr Stage stages[] = {
      {"lay out", [](FloorPlan& plan) { plan.R_grid = plan_from({"<...>"}).R_grid; }},
      {"fail once",
       [](FloorPlan& plan) {
         if (plan.attempt == 1) throw GenerationError("unlucky");
       }},
      {"block once",
       [](FloorPlan& plan) {
         // Cell (2, 0) is the middle of "<...>". No stage throws here, so it is the walk from
         // stairs to stairs that fails the second attempt.
         if (plan.attempt == 2) plan.raise_wall({2, 0});
       }},
  };
  FloorGenerator generator({.seed = 40, .floor_level = 2}, stages);
  // Seed 40 on floor 2 starts the generator at 42.
  EXPECT_EQ(generator.plan().random.seed(), 42);
  std::vector<int> attempts;
  std::set<std::int64_t> seeds;
  while (!generator.done()) {
    // A call that fails also runs the earlier stages again under the new seed and then its own.
    // Three stages therefore take three calls, although the floor is begun three times.
    generator.run_next_stage();
    attempts.push_back(generator.plan().attempt);
    seeds.insert(generator.plan().random.seed());
  }
  EXPECT_THAT(attempts, ElementsAre(1, 2, 3));
  EXPECT_EQ(seeds.size(), 3u);
}

TEST(Generator, GivesUpWithTheStagesOwnReport) {
  // With no rooms in the plan the carving leaves solid rock, so the stairs fail on each attempt.
  // The last error reaches the caller once the attempts are used up.
  constexpr Stage stages[] = {{"carve", Basic_Room_Carving}, {"stairs", Place_Exits}};
  FloorGenerator generator({}, stages);
  generator.run_next_stage();
  EXPECT_THAT([&] { generator.run_next_stage(); },
              testing::ThrowsMessage<GenerationError>(testing::StrEq("Place_Exits failed.")));
  EXPECT_EQ(generator.plan().attempt, FloorGenerator::max_attempts);
}

TEST(FloorLook, CreaturesComeAndGoWithDepthAndDeepFloorsKeepTheLastLevel) {
  // The lists are compared in order, so the order of entity_list matters too. Floors 11 and 250
  // give the same look.
  const std::pair<int, std::vector<rt::ObjectId>> cases[] = {
      {2, {Obj::thief}},
      {3, {Obj::thief, Obj::poacher}},
      {7, {Obj::thief, Obj::poacher, Obj::bandit}},
      {10, {Obj::poacher, Obj::bandit}},
      {11, {}},
      {250, {}},
  };
  for (const auto& [floor, expected] : cases) {
    const FloorLook look = Get_Genmap(floor, SSDefine_Entity_Map());
    std::vector<rt::ObjectId> found;
    for (const entity_template& creature : look.entity_list) found.push_back(creature.object);
    EXPECT_EQ(found, expected) << floor;
    EXPECT_EQ(look.default_ground, Tile::flags);
  }
}

TEST(EditLog, ReplaysWhatPlayChangedAndSparesWhatMustStay) {
  Game game;
  FloorPlan plan = plan_from({"<.$$L+>"});
  plan.creatures()(1, 0) = start_mark;
  plan.creatures()(2, 0) = code_of(Obj::thief);
  EXPECT_THAT(treasure_chest_cells(plan.R_grid), ElementsAre(Cell{3, 0}, Cell{2, 0}));

  add_savable_edit(centre_of({4, 0}), Layer::object, code_of(Obj::door));
  // Erasing works on the chest at 3, but leaves the stairs at 0 and 6 and the doors at 4 and 5.
  // The chest is erased twice and still reported once.
  for (const int x : {0, 3, 3, 4, 5, 6}) add_savable_edit(centre_of({x, 0}), Layer::object, 0);
  // The start mark at 1 must survive, while the thief at 2 becomes killed_creature. Corners and
  // centres of a cell both lead to that cell.
  for (const int x : {1, 2}) add_savable_edit(corner_of({x, 0}), Layer::creature, killed_creature);
  // Two edits of one cell are replayed in order, so the later one, hall, stays.
  for (const int code : {Tile::loam, Tile::hall}) add_savable_edit({}, Layer::ground, code);

  EXPECT_THAT(replay_edits(plan.R_grid, memlist()), ElementsAre(Cell{3, 0}));
  EXPECT_THAT(sketch_of(plan.R_grid, {0, 0, 6, 0}), ElementsAre("<.$.++>"));
  EXPECT_EQ(plan.creatures()(1, 0), start_mark);
  EXPECT_EQ(plan.creatures()(2, 0), killed_creature);
  EXPECT_EQ(plan.ground()(0, 0), Tile::hall);
}

TEST(EditLog, PassesOverNonsense) {
  // These are cells off the grid, layers outside the range, an unknown code, objects that may not
  // be placed, and codes that do not belong in the creature layer.
  GridArray level = empty_level_grid();
  replay_edits(level, {{{-1, 0}, Layer::wall, 1},
                       {{0, 64}, Layer::wall, 1},
                       {{}, -1, 1},
                       {{}, Layer::count, 1},
                       {{}, Layer::object, 9999},
                       {{}, Layer::object, code_of(Obj::title_controller)},
                       {{}, Layer::object, code_of(Obj::arrow)},
                       {{}, Layer::creature, code_of(Obj::player)},
                       {{}, Layer::creature, code_of(Obj::barrel)}});
  EXPECT_TRUE(level == empty_level_grid());

  const EditLog log{{{3, 4}, Layer::creature, killed_creature}};
  rt::List stored = edits_to_list(log);
  EXPECT_EQ(stored, (rt::List{3, 4, 4, -1}));
  // Edits are stored as runs of four: x, y, layer, code. The additions are a run with text, one
  // too large for an int, one with a fraction and an unfinished run of two. Each is dropped
  // without losing the good edit.
  stored.insert(stored.end(), {"x", 1, 1, 1, 1e300, 1, 1, 1, 0.5, 1, 1, 1, 2, 2});
  EXPECT_EQ(edits_from_list(stored), log);
}

// A change to any of these would quietly give every saved character different floors.
TEST(GridHelpers, BehaveAsGenerationExpects) {
  Grid<int> walls = plan_from({"..#.", "##..", "...."}).walls();
  // (1, 0) touches the open cell (2, 1) at a corner, so the result also shows that the fill does
  // not go diagonally.
  EXPECT_THAT(custom_flood_fill(walls, {0, 0}, 1), ElementsAre(Cell{0, 0}, Cell{1, 0}));
  EXPECT_EQ(safe_grid_get(walls, {-1, 0}), 0);

  Shape corner(2, 2);
  corner(1, 1) = 1;
  Grid<int> map(4, 4);
  // Just the shape's cell (1, 1) matches, and placed at (1, 2) it puts the 7 on (2, 3). Placed at
  // (2, 2) it would fall on (3, 3), which is empty, and the shape's own empty cells do not count
  // as overlap.
  grid_replace_grid_region(map, 7, corner, 1, Match::equal, {1, 2});
  EXPECT_EQ(grid_array_used_region({map}), (Region{2, 3, 2, 3}));
  EXPECT_TRUE(grid_overlap(map, corner, corner.bounds(), {1, 2}));
  EXPECT_FALSE(grid_overlap(map, corner, corner.bounds(), {2, 2}));

  const std::vector<Cell> way = rt::PathGrid(8, 8).find_cells({0, 0}, {5, 3}).value();
  // Passing through either corner means one axis is walked to its end before the other, not in a
  // staircase.
  EXPECT_THAT(way, testing::AnyOf(testing::Contains(Cell{5, 0}), testing::Contains(Cell{0, 3})));
}

}  // namespace
}  // namespace mv::test
