/*
 * Runs the older floor passes, and the grid, shape and graph helpers beside them, on tiny
 * hand-made inputs and compares what comes out. Number grids are written with digits(), while
 * floors are drawn as rows of characters, turned into a plan by test::plan_from and read back with
 * test::sketch_of, so an expected floor looks like the input. Passes that draw random numbers are
 * repeated, or checked by bounds and counts instead of one exact result. Tests that spawn
 * instances, show a dialog or write a picture keep a test::BareGame alive for their whole length.
 */
#include "altgen/bare_game.h"
#include "altgen/grid_tools.h"
#include "altgen/older/code_grid.h"
#include "altgen/older/debug_views.h"
#include "altgen/older/floor_passes.h"
#include "altgen/older/graph_tools.h"
#include "altgen/older/shapes.h"
#include "altgen/older/wall_mask.h"
#include "core/dungeon.h"
#include "effects/walls.h"
#include "floorgen/sketch.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/dialogs.h"
#include "runtime/image.h"
#include "runtime/world/instances.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

using test::Sketch;

/// A digit a cell.
Grid<int> digits(const Sketch& rows) {
  // The first row sets the width, so there must be at least one row and no later row may be
  // shorter. Subtracting '0' below turns the character '7' into the number 7.
  Grid<int> grid(int(rows[0].size()), int(rows.size()));
  for (const Cell cell : grid.bounds()) grid[cell] = rows[cell.y][cell.x] - '0';
  return grid;
}

TEST(GridTools, TheFillerGrowsARectangleWithinItsOwnGrid) {
  // Region corners are inclusive. The blocks lie in the open, in a corner of the grid, over the
  // whole of a 6 by 6 grid, and past coordinate 64 in a grid of side 90, which a limit fixed at 64
  // would miss.
  const struct {
    int side;
    Region block;
    Cell seed;
  } cases[] = {
      {64, {10, 10, 16, 14}, {13, 12}},
      {64, {0, 0, 5, 5}, {0, 0}},
      {6, {0, 0, 5, 5}, {2, 2}},
      {90, {70, 70, 74, 74}, {72, 72}},
  };
  for (const auto& [side, block, seed] : cases) {
    Grid<int> grid(side, side);
    grid.fill(block, 1);
    Grid<int> expected(side, side);
    expected.fill(block, 2);
    // The new value comes before the value it replaces. A seed outside the grid must change
    // nothing.
    grid_filler(grid, {-1, 0}, 3, 0);
    // The seed stands on a 1, so a request to replace 0 must do nothing either; a stray 3 would
    // spoil the comparison below.
    grid_filler(grid, seed, 3, 0);
    // This call matches the 1 under the seed, so the whole block turns to 2 and the zeros round it
    // stay.
    grid_filler(grid, seed, 2, 1);
    EXPECT_EQ(grid, expected) << side;
  }
}

TEST(GridTools, BleedingNeedsStrengthAndTakesOnlyItsTarget) {
  rt::Random random;
  Grid<int> codes(20, 20, 1);
  // Columns 11 to 19 over 20 rows give the 9 * 20 cells of code 2 that must still be there after
  // the bleeding.
  codes.fill({11, 0, 19, 19}, 2);
  Grid<double> strengths = Noise_Grid(20, 20, 0, 1, random);
  grid_bleed(codes, strengths, 1, 3, random);
  EXPECT_EQ(grid_count(codes, 3), 0);
  EXPECT_LT(strengths.max({4, 4, 14, 14}), 0);
  EXPECT_GT(strengths(15, 15), 0);

  // One strong cell among the 1s is enough to start the spread. It lies right beside the 2s in
  // column 11, so their unchanged count shows that the spread takes nothing but its target code.
  strengths(10, 10) = 30;
  grid_bleed(codes, strengths, 1, 3, random);
  EXPECT_GT(grid_count(codes, 3), 1);
  EXPECT_EQ(grid_count(codes, 2), 9 * 20);

  // Filling a code with itself would find a change in every sweep, and never end.
  const Grid<int> codes_before = codes;
  // Cell (13, 10) holds a 2, so this gives the call below a strong source of the very code it is
  // asked to replace.
  strengths(13, 10) = 30;
  const Grid<double> strengths_before = strengths;
  grid_bleed(codes, strengths, 2, 2, random);
  EXPECT_EQ(codes, codes_before);
  EXPECT_EQ(strengths, strengths_before);
}

TEST(OlderShapes, NoneIsEmptyAndAPolygonIsOnePieceRoundItsMiddle) {
  rt::Random random;
  for (int drawn = 0; drawn < 500; ++drawn) {
    for (const ShapeMaker make : {rs_triangle, rs_cross, rs_L}) {
      const Shape shape = make(random);
      ASSERT_EQ(grid_max(shape), 1);
      ASSERT_LE(std::max(shape.width(), shape.height()), 10);
    }
    const Shape polygon = rs_poly_room(random);
    Grid<int> rest(polygon.width(), polygon.height());
    // The polygon is copied into a plain number grid that the fill may clear. Clearing starts at
    // the middle cell, so a piece not joined to the middle would keep its 1 and show up in the
    // maximum.
    grid_combine(rest, polygon, 1);
    ASSERT_TRUE(distal_flood_fill(rest, {polygon.width() / 2, polygon.height() / 2}, 0));
    ASSERT_EQ(grid_max(rest), 0);
  }
}

TEST(OlderShapes, ThePickerPassesOverTheNeighboursOfItsPlace) {
  // The width works as a label: each maker returns a shape one wider than its index, so the tally
  // by width tells which maker was picked.
  constexpr ShapeMaker shapes[] = {[](rt::Random&) { return Shape(1, 1); },
                                   [](rt::Random&) { return Shape(2, 1); },
                                   [](rt::Random&) { return Shape(3, 1); }};
  rt::Random random;
  int by_width[4] = {};
  for (int drawn = 0; drawn < 400; ++drawn) {
    ++by_width[Get_Tarvik_Room_old(shapes, -1, 1, 0, random).value().width()];
  }
  // Every draw must yield a shape, and the middle one never comes, so the outer two share the 400
  // draws. Checking the first against 200 therefore checks the third as well.
  EXPECT_NEAR(by_width[1], 200, 40);
  EXPECT_EQ(by_width[2], 0);
  EXPECT_EQ(Get_Tarvik_Room_old({}, 0, 1, 0, random), std::nullopt);
}

TEST(CodeGrid, DesnakingFollowsADeadEndBackToItsMouth) {
  // A passage one cell wide leaves the block at (2, 2), runs to (5, 2) and ends at (5, 3). Filling
  // that end makes (5, 2) the next dead end, and so on back to the block, where each cell has at
  // least two open neighbours and the filling stops. The lone 1 at (7, 1) goes too.
  Grid<int> codes = digits({"222222222",  //
                            "211222212",  //
                            "211111222",  //
                            "211221222",  //
                            "222222222"});
  Tarvik_Desnake(codes);
  EXPECT_EQ(codes, digits({"222222222", "211222222", "211222222", "211222222", "222222222"}));

  // Here the roles are swapped: the spur of 2s in the middle row is removed back to the column at
  // x 0, which stays whole.
  codes = digits({"211111", "222221", "211111"});
  Tarvik_Desnake_Walls(codes);
  EXPECT_EQ(codes, digits({"211111", "211111", "211111"}));
}

TEST(CodeGrid, FillsKeepOffTheWallsAndObstaclesStandApart) {
  test::BareGame game;
  for (int seed = 0; seed < 12; ++seed) {
    rt::Random random(seed);
    Grid<int> codes(40, 40, Code::wall);
    // The rooms are parted by a single line of wall at 19, so a fill that strayed across it would
    // lower the wall count.
    for (const Region room : {Region{4, 4, 18, 18}, {4, 20, 18, 34}, {20, 4, 34, 18}}) {
      codes.fill(room, Code::floor);
    }
    const Grid<int> before = codes;
    Tarvik_Filler(codes, {39, 39}, random);
    EXPECT_NE(codes, before);
    EXPECT_EQ(grid_count(codes, Code::wall), grid_count(before, Code::wall)) << seed;

    for (const Cell cell : codes.bounds()) {
      if (grid_surrounded(codes, cell, Code::wall)) {
        ASSERT_THAT(codes[cell], testing::AnyOf(Code::wall, Code::floor, Code::water_edge));
      }
      // This leans on the order of the codes: whatever is numbered from pillar upward counts as an
      // obstacle. With both coordinates odd, two obstacles can never touch, not even diagonally;
      // between 5 and 7 there is still 6 to walk through.
      if (codes[cell] >= Code::pillar) {
        ASSERT_FALSE(is_even(cell.x) || is_even(cell.y));
      }
    }
  }
}

TEST(CodeGrid, ConvertsToLayers) {
  // Each code stands in the column of its own number, so the lists below read as tables from code
  // to tile. Code 2, for instance, gives 0 on the ground layer and 42 on the wall layer.
  Grid<int> codes = digits({"0123456789"});
  const GridArray level = Thorn_Converter(codes, Genmap_1());
  using testing::ElementsAre;
  EXPECT_THAT(level[Layer::ground].cells(), ElementsAre(0, 41, 0, 41, 41, 41, 41, 41, 41, 0));
  EXPECT_THAT(level[Layer::wall].cells(), ElementsAre(0, 0, 42, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(level[Layer::object].cells(), ElementsAre(0, 0, 0, 21, 21, 55, 56, 158, 46, 0));
}

TEST(OlderPasses, StairsGoBesideTheFarthestPairThatIsJoined) {
  const Cell first[] = {{1, 1}, {2, 1}};
  const Cell second[] = {{3, 1}, {4, 1}, {7, 1}};
  std::vector<std::string> outcomes;
  rt::Random random;
  for (int tossed = 0; tossed < 8; ++tossed) {
    FloorPlan plan = test::plan_from({"########", "#....##."});
    // Neither candidate can be reached from the first cells: (7, 1) lies behind the walls at 5 and
    // 6. The same plan is used again at once, so the failed call must leave the row as it was.
    EXPECT_THROW(Place_Exits_old(plan.R_grid, first, {{{2, 9}, {7, 1}}}, random), GenerationError);
    // Cell (7, 1) is farther off but not joined, so the pair is (1, 1) and (4, 1). The stairs go
    // beside these cells, either outside at 0 and 5 or inside at 2 and 3.
    Place_Exits_old(plan.R_grid, first, second, random);
    outcomes.push_back(test::sketch_of(plan.R_grid, {0, 1, 7, 1})[0]);
  }
  EXPECT_THAT(outcomes, testing::IsSupersetOf({"<....>#.", "#.><.##."}));
}

TEST(OlderPasses, AMainRoomIsWalledWhereItTouchesAnother) {
  const Sketch touching = {"########", "#...####", "#......#", "#......#", "#...####", "########"};
  const Sketch walled = {"########", "#..#####", "#..#...#", "#..#...#", "#..#####", "########"};
  // The name decides whether anything happens: "Treasure" leaves the same drawing untouched. In
  // the first case the shared column of four cells turns to wall, so 12 cells become 8. In the
  // last case the cell has wall above and below and becomes a locked door; in the one before,
  // floor lies there and it becomes wall.
  const struct {
    Sketch before;
    Region room;
    Region other;
    std::string_view name;
    Sketch after;
    int cells_kept;
  } cases[] = {
      {touching, {1, 1, 3, 4}, {4, 2, 6, 3}, "Main Room", walled, 8},
      {touching, {1, 1, 3, 4}, {4, 2, 6, 3}, "Treasure", touching, 12},
      {{"#####", "#..##", "#...#", "#..##", "#####"},
       {2, 2, 2, 2},
       {1, 1, 3, 3},
       "Main",
       {"#####", "#..##", "#.#.#", "#..##", "#####"},
       0},
      {{"#####", "#.###", "#...#", "#####"},
       {2, 2, 2, 2},
       {1, 1, 3, 2},
       "Main Locked",
       {"#####", "#.###", "#.L.#", "#####"},
       0},
  };
  for (const auto& [before, box, other, name, after, cells_kept] : cases) {
    FloorPlan plan = test::plan_from(before);
    test::add_room(plan, other);
    test::add_room(plan, box, name);
    IDGrid_Init(plan);
    // The room under test was added last, which makes it back().
    Room& room = plan.Master_Grid_List.back();
    Wall_And_Door_In_Main(plan, room);
    EXPECT_EQ(test::sketch_of(plan.R_grid, {0, 0, int(after[0].size()) - 1, int(after.size()) - 1}),
              after);
    EXPECT_EQ(std::ssize(room.cells()), cells_kept);
  }
}

TEST(OlderPasses, APoolFillsTheRectangleRoundAPeakFromTheFirstFloorOn) {
  Grid<double> values(room_width_height, room_width_height);
  values(2, 2) = 1;
  for (const int floor : {0, 1}) {
    FloorPlan plan = test::plan_from({"#######", "#...###", "#.....#", "#...###"},  //
                                     {.floor_level = floor});
    Loot_N_Monsters(plan, values);
    // Floor 0 must give no water and floor 1 the nine cells round the peak at (2, 2). The count
    // over the whole layer must agree, so (4, 2) and (5, 2) stay dry.
    EXPECT_EQ(grid_mode_total(plan.objects(), {1, 1, 3, 3}, code_of(Obj::water)), 9 * floor);
    EXPECT_EQ(grid_count(plan.objects(), code_of(Obj::water)), 9 * floor);
  }
}

TEST(OlderPasses, TheShortChainFinishesTheGridThatItIsGiven) {
  FloorPlan plan = test::plan_from({"#####", "#<.>#"});
  GT_Morvane(plan);
  const Cell start = plan.creatures().find(start_mark).value();
  // The window reaches two cells to either side of the start mark, so the start must lie between
  // the stairs. That cell was drawn at (2, 1) and ends at (32, 32), so the pass moves the floor as
  // well.
  EXPECT_EQ(test::sketch_of(plan.R_grid, Region{-2, 0, 2, 0}.moved(start)), Sketch{"#<.>#"});
  EXPECT_EQ(start, (Cell{32, 32}));

  FloorPlan stairless = test::plan_from({"#."});
  EXPECT_THROW(GT_Morvane(stairless), GenerationError);
}

TEST(OlderPasses, RimsAndBlocksOfRoad) {
  Grid<int> ids(7, 7);
  ids.fill({2, 2, 4, 4}, 5);
  const rt::PathGrid ways = mp_grid_custom_wallin(ids);
  // Along row 3, x 0 lies clear of the block, 1 just outside it, 2 on its rim and 3 in its middle.
  // The evenness test is shorthand for free, blocked, free, blocked.
  for (const int x : {0, 1, 2, 3}) EXPECT_EQ(ways.is_free({x, 3}), is_even(x)) << x;

  Shape roads(2, 2);
  roads(1, 0) = roads(0, 1) = 1;
  // Two diagonal cells are not enough. With a third, road at (0, 0) would complete a block of
  // four, and the answer turns true although (0, 0) itself is still empty.
  EXPECT_FALSE(skeleton_fix(roads, {0, 0}));
  roads(1, 1) = 1;
  EXPECT_TRUE(skeleton_fix(roads, {0, 0}));
}

TEST(OlderPasses, TheReseedingRangeGrowsWithTheDepth) {
  rt::Random random;
  for (const int floor : {0, 1, 3}) {
    Randomize_Room({.seed = 9, .floor_level = floor}, random);
    // On floor 0 the bound below is zero, which leaves seed 0 as the one possible result.
    EXPECT_EQ(random.seed() == 0, floor == 0);
    EXPECT_LE(std::abs(random.seed()), 100'000 * floor);
  }
}

TEST(OlderPasses, TheTemplateMaskStopsWhatTheWallsStop) {
  test::BareGame game;
  rt::object_types().declare(object_table());
  rt::object_types().bind<back_controller>();
  rt::spawn(Obj::back_controller, {});
  // A single masked cell must stop things at its own centre and leave the centre of the next cell
  // free.
  dungeon().mask_grid[{30, 22}] = 1;
  mask_to_room_old();
  EXPECT_TRUE(rt::hits(centre_of({30, 22}), Obj::back_controller));
  EXPECT_FALSE(rt::hits(centre_of({31, 22}), Obj::back_controller));
}

// Each edge is listed by both of its nodes, so half the neighbour entries is the number of edges.
// This holds only while the lists are symmetric.
int edge_count(const NodeGraph& graph) {
  std::size_t ends = 0;
  for (const Node& node : graph) ends += node.neighbours.size();
  return int(ends / 2);
}

TEST(RoadGraph, EdgesComeBackAndNodesGo) {
  constexpr Cell a{0, 0}, b{4, 0}, c{0, 4}, d{5, 5};
  const Triangulation kite{.triangles = {{a, b, c}, {b, c, d}}};
  rt::Random random;
  NodeGraph graph;
  EXPECT_EQ(edge_count(Addback(graph, kite, 0, random)), 1);
  EXPECT_EQ(graph.size(), 4u);
  EXPECT_FALSE(check_cycle(graph));
  // The two triangles share the side bc, so they have five edges: ab, ac, bc, bd and cd. The
  // repeated call shows that an edge already there is not added twice.
  EXPECT_EQ(edge_count(Addback(graph, kite, 1, random)), 5);
  EXPECT_EQ(edge_count(Addback(graph, kite, 1, random)), 5);
  EXPECT_TRUE(node_sharing(*find_node(graph, a), *find_node(graph, d)));
  // The common neighbour of a and b is c, and the list offers only d.
  EXPECT_FALSE(node_sharing_exist(*find_node(graph, a), *find_node(graph, b), {{d}}));

  NodeGraph copy;
  // Copied before b is removed: the graph left behind is the path a, c, d without a cycle, while
  // the copy must keep its own.
  Copy_Nodes(copy, graph);
  EXPECT_EQ(remove_node(graph, b).value().neighbours.size(), 3u);
  EXPECT_FALSE(remove_node(graph, b));
  EXPECT_FALSE(node_connected(graph, a, b));
  EXPECT_FALSE(check_cycle(graph));
  EXPECT_TRUE(check_cycle(copy));
}

TEST(DebugViews, ShowAGraphAndPictureTheRooms) {
  test::BareGame game(rt::VideoBackend::offscreen);

  const NodeGraph pair{{{1, 0}, {{0, 1}}}, {{0, 1}, {{1, 0}}}};
  read_copy_lists(pair, {pair[0]});
  EXPECT_EQ(game.runtime.scripted_dialogs().messages().back(), "#[2:-1]##(1:-1)##[1:1]##(2:2)#");

  rt::Random random(4);
  ASSERT_TRUE(grid_list_draw({{.corner = {3, 5}, .shape = Shape(2, 3, 1)}}, "rooms.png", random));
  // Drawing a debug picture must not use up the caller's random numbers, or looking at a floor
  // would change what is generated next.
  EXPECT_EQ(random, rt::Random(4));
  const rt::Image picture = rt::load_png("rooms.png").value();
  // The shape covers 2 by 3 cells, so 6 pixels differ from opaque black. From corner (3, 5) it
  // reaches to (4, 7), the pixel checked below.
  EXPECT_EQ(std::ranges::count(picture.pixels(), rt::Pixel{.alpha = 255}), 64 * 64 - 6);
  EXPECT_NE(picture(4, 7).colour(), Col::black);
}

}  // namespace
}  // namespace mv
