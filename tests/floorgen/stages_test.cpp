/*
 * Runs the stages of floor generation singly or in short chains, each on a small plan made for the
 * case, and checks the rooms, roads, doors, names and contents they leave. Stages talk to each
 * other through the plan alone, so a test must supply what earlier stages would have left there,
 * such as room names, ids or a carved grid. Random stages are repeated over several seeds, where
 * the checks are rules and not fixed results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/grids/grid_tools.h"
#include "floorgen/node_graph.h"
#include "floorgen/older_shapes.h"
#include "floorgen/shapes.h"
#include "floorgen/sketch.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr Region map_box{0, 0, 64, 64};

int count(const Grid<int>& layer, int code) { return grid_mode_total(layer, whole_floor, code); }

TEST(Packing, RoomsStartAtTheMiddleKeepOffTheEdgeAndNeverOverlap) {
  for (int seed = 0; seed < 10; ++seed) {
    rt::Random random(seed);
    const RoomTable rooms = pack_rooms(Get_Room_Profile(1), random);
    EXPECT_EQ(rooms.front().centre(), (Cell{32, 32}));
    std::set<Cell> taken;
    for (const Room& room : rooms) {
      for (const Cell cell : room.cells()) {
        // Two cells are kept free along each side of the floor.
        ASSERT_TRUE(whole_floor.grown(-2).contains(cell));
        // insert reports false for a cell that an earlier room already took, which is how an
        // overlap shows.
        ASSERT_TRUE(taken.insert(cell).second);
      }
    }
  }
}

TEST(Packing, FollowsTheProfileAndRefusesOneWithoutTickets) {
  rt::Random random;
  // A negative count must weigh as nothing. Added up as it stands, -3 and 1 would leave no tickets
  // at all, yet the small room, known by its height of 3, has to be drawn each time.
  RoomProfile profile{.max_rooms = 20, .rows = {{rs_big_room, -3}, {rs_small_room, 1}}};
  const RoomTable rooms = pack_rooms(profile, random);
  EXPECT_EQ(rooms.size(), 20u);
  for (const Room& room : rooms) EXPECT_EQ(room.shape.height(), 3);

  profile.rows[1].tickets = 0;
  EXPECT_THROW(pack_rooms(profile, random), GenerationError);
}

TEST(Packing, AProfileNamesEachShapeByItsScriptNumber) {
  const std::pair<int, ShapeMaker> scripts[] = {
      {405, rs_triangle}, {406, rs_big_room}, {407, rs_small_room}, {408, rs_poly_room},
      {421, rs_cross},    {422, rs_L},        {423, rs_circle},
  };
  for (const auto& [number, make] : scripts) {
    EXPECT_EQ(shape_script(RoomShape{number}), make) << number;
  }
  EXPECT_THROW(shape_script(RoomShape{404}), GenerationError);

  // The profile data names a shape by number. The number is turned into its maker while the
  // profile is built, so an unknown one fails there and not in the middle of packing.
  constexpr ShapeTickets crosses[] = {{.shape = RoomShape{421}, .tickets = 1}};
  const RoomProfile profile = room_profile({.Max_Rooms = 7, .shapes = crosses});
  ASSERT_EQ(profile.rows.size(), 1u);
  EXPECT_EQ(profile.rows[0].make, rs_cross);
  EXPECT_EQ(profile.max_rooms, 7);
}

TEST(Triangulation, CircleGoesThroughTheCorners) {
  // The right angle is at (10, 20), so the longest side, of length 10, is the diameter. Its middle
  // is (13, 24) and half of it is 5.
  const Triangle triangle({10, 20}, {16, 20}, {10, 28});
  EXPECT_EQ(triangle.centre, (Vec2{13, 24}));
  EXPECT_EQ(triangle.radius, 5);
}

TEST(Triangulation, EveryEdgeJoinsTheRoadGraph) {
  // For the nearly flat third case the circle is centred on (32.5, -372.5) with a radius of about
  // 375.5. The corner (0, 0) is about 373.9 away, so it lies inside and the triangle goes.
  const struct {
    std::vector<Cell> points;
    std::size_t triangles, edges;
  } cases[] = {
      {{{20, 20}, {40, 30}}, 0, 0},
      {{{20, 20}, {40, 20}, {30, 40}}, 1, 3},
      {{{5, 2}, {30, 3}, {60, 2}}, 0, 0},                // their circle holds a corner of the box
      {{{20, 20}, {40, 20}, {20, 40}, {40, 40}}, 2, 5},  // all on one circle
  };
  for (const auto& [points, triangles, edges] : cases) {
    const Triangulation result = Delaunay_Triangulate(points, map_box, Border::remove);
    EXPECT_EQ(result.triangles.size(), triangles);
    std::size_t ends = 0;
    // Each edge is listed at both of its nodes, hence twice the count. One triangle keeps its
    // three edges, where a spanning tree would have two.
    for (const Node& node : Minimum_Spanning_Tree(result)) ends += node.neighbours.size();
    EXPECT_EQ(ends, 2 * edges);
  }
}

TEST(Triangulation, PolygonsGrowFromTheLargestTriangle) {
  // The areas are 9 and 40.5, so growth begins with the second triangle, and (4, -2) is slipped in
  // between the ends of the shared side. The centre stays that of the larger triangle, (3, 3); the
  // mean of the four corners would be (3.25, 1.75).
  const Triangle triangles[] = {{{0, 0}, {9, 0}, {4, -2}}, {{0, 0}, {9, 0}, {0, 9}}};
  const std::vector<Polygon> polygons = convex_polys_from_triangles(triangles);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_THAT(polygons[0].corners, ElementsAre(Cell{0, 0}, Cell{4, -2}, Cell{9, 0}, Cell{0, 9}));
  EXPECT_EQ(polygons[0].centre, (Vec2{3, 3}));
}

TEST(Roads, JoinMainRoomsThatNeverTouchAndKeepOnlyTheRoomsTheyCross) {
  for (int seed = 0; seed < 10; ++seed) {
    FloorPlan plan({.seed = seed});
    Generate_Roomspace(plan);
    Dungeon_Sculpter(plan);
    for (const Road& road : plan.Node_Roads) {
      // A road begins at one of the points kept for the main rooms.
      EXPECT_THAT(plan.clockwork_rogue_mains, testing::Contains(road.front()));
    }
    for (const Room& room : plan.Master_Grid_List) {
      EXPECT_GT(plan.skeleton_grid.sum(room.box()), 0);
      for (const Room& other : plan.Master_Grid_List) {
        // The ban on touching holds between main rooms; a plain room may lie against a neighbour.
        if (&room == &other || !room.is(Role::main) || !other.is(Role::main)) continue;
        EXPECT_FALSE(grid_compare(room, other));
      }
    }
  }
}

TEST(Stairs, TakeTheLongestWalkAndMarkTheRoomsOnIt) {
  FloorPlan plan({});
  // The first three rooms lie side by side and form one hall from x = 2 to 10. The stairs go into
  // the rock at either end, at x = 1 and 11. The single cell below is off that walk, so its name
  // stays empty.
  add_room(plan, {2, 2, 4, 4}, "Main Room");
  add_room(plan, {5, 2, 7, 4});
  add_room(plan, {8, 2, 10, 4}, "Main Room");
  add_room(plan, {6, 5, 6, 5});
  Basic_Room_Carving(plan);
  Place_Exits(plan);
  Mark_Essential_Rooms(plan);
  EXPECT_THAT(sketch_of(plan.R_grid, {1, 2, 11, 5}), ElementsAre("#.........#",  //
                                                                 "<.........>",  //
                                                                 "#.........#",  //
                                                                 "#####.#####"));
  std::vector<std::string> names;
  for (const Room& room : plan.Master_Grid_List) names.push_back(room.name);
  // The mark is added to the name without a space, and the room where the player starts gives up
  // its main role.
  EXPECT_THAT(names, ElementsAre("Player RoomEssential", "Essential", "Main RoomEssential", ""));
}

TEST(Stages, SayWhyTheyFail) {
  // The plan is taken by value, so what a failing stage has already changed stays in the copy.
  const auto fails = [](FloorPlan plan, void (*stage)(FloorPlan&), const char* text) {
    EXPECT_THAT([&] { stage(plan); }, ThrowsMessage<GenerationError>(StrEq(text)));
  };
  fails(plan_from({"#"}), Place_Exits, "Place_Exits failed.");
  fails(plan_from({"<.#.>"}), Mark_Essential_Rooms,
        "At Mark_Essential_Rooms - line #35 - No path from ascend to descend found.");
  // The first plan has no '<' to arrive at. The second is entered by the stairs up and has no '>'.
  fails(plan_from({".>"}), Underworld_Exits,
        "In Underworld_Exits() line 32: Player was not placed.");
  fails(plan_from({"<."}, {.last_exit = Exit::stairs_up}), Underworld_Exits,
        "In Underworld_Exits() line 19: Player was not placed.");

  FloorPlan islands({});
  for (const Cell centre : {Cell{20, 20}, Cell{40, 20}, Cell{30, 40}}) {
    add_room(islands, Region::around(centre, 2));
  }
  fails(islands, Dungeon_Sculpter, "At Dungeon_Sculpter - line #92 - No path found.");
}

/// A main room of 5 by 5 with open floor to its right, and roads in along `rows`.
FloorPlan walled_room(std::initializer_list<int> rows, std::optional<Cell> stairs = {}) {
  FloorPlan plan({});
  add_room(plan, {1, 1, 5, 5}, "Main Room");
  Basic_Room_Carving(plan);
  for (const Cell cell : Region{6, 1, 8, 5}) plan.carve(cell);
  // The stairs must stand before the stages run, since they change how the room is walled in.
  if (stairs) plan.objects()[*stairs] = code_of(Obj::decend);
  for (const int y : rows) {
    Road& road = plan.Node_Roads.emplace_back();
    // Each road runs from the room's middle column to x = 7, so it crosses the right-hand column,
    // x = 5, where the wall and the door will be.
    for (const Cell cell : Region{3, y, 7, y}) {
      road.push_back(cell);
      plan.skeleton_grid[cell] = 1;
    }
  }
  // The order matters: the walls go up first, then doors are cut where roads cross them, and the
  // cleanup judges the finished room.
  for (const auto stage : {IDGrid_Init, Wall_In_All_Mains, Door_In_Mains, Cleanup_Rooms}) {
    stage(plan);
  }
  return plan;
}

TEST(Doors, SealAMainRoomWhoseLockedDoorsShareOneGroup) {
  FloorPlan plan = walled_room({3});
  // The role is tied to the room by id, and add_room gives the first room the id 1.
  plan.Master_Room_List = {{.id = 1, .name = "Armoury Locked"}};
  Lock_Doors(plan);
  EXPECT_THAT(sketch_of(plan.R_grid, {1, 2, 8, 4}),
              ElementsAre("....#...", "....L...", "....#..."));
  EXPECT_EQ(plan.decorations()(5, 3), -1);
  // The wall takes the column at x = 5 out of the room, so 25 cells become 20. The sides against
  // solid rock lose nothing.
  EXPECT_EQ(plan.Master_Grid_List[0].cells().size(), 20u);
}

TEST(Doors, OneOfTwoNearDoorsIsWalledUp) {
  FloorPlan plan = walled_room({2, 4});
  // The roads cross the wall at (5, 2) and (5, 4), and the door in row 4 is the one that stays.
  EXPECT_THAT(sketch_of(plan.R_grid, {5, 1, 5, 5}), ElementsAre("#", "#", "#", "+", "#"));
}

TEST(Doors, ARoomThatLeaksBesideTheStairsLosesItsDoorsAndItsName) {
  FloorPlan plan = walled_room({2}, Cell{6, 5});
  // Cells (5, 4) and (5, 5) stay open beside the stairs at (6, 5). A door at (5, 2) would close
  // nothing off, so that cell is left as plain floor.
  EXPECT_THAT(sketch_of(plan.R_grid, {5, 1, 6, 5}), ElementsAre("#.", "..", "#.", "..", ".>"));
  EXPECT_TRUE(plan.Master_Grid_List[0].is_plain());
}

TEST(Roles, LocksStayOffTheWayAndKeysOnIt) {
  std::set<int> lock_counts;
  for (int seed = 0; seed < 40; ++seed) {
    FloorPlan plan({.seed = seed, .scrolls_due = 2});
    for (const char* name : {"Main Room", "Main Room", "Main RoomEssential", "Essential", ""}) {
      // The rooms share one default box, so their roles follow from their names and order.
      add_room(plan, {}, name);
    }
    Mark_Rooms(plan);
    Determine_Rooms(plan);
    std::map<int, std::string> names;
    for (const auto& [id, name] : plan.Master_Room_List) names[id] = name;

    const int locks = has_role(names[1], Role::locked) + has_role(names[2], Role::locked);
    lock_counts.insert(locks);
    EXPECT_THAT(names[1], testing::AnyOf("Main", "Armoury Locked", "Graveyard Locked"));
    EXPECT_EQ(names[3], "Main RoomEssential");
    // A key is given out just when something is locked, and to a room on the way, so it can be
    // reached without passing a lock.
    EXPECT_EQ(names[4], locks > 0 ? "Key Essential" : "Essential");
    EXPECT_EQ(names[5], "Treasure");
  }
  // Forty seeds have to yield no lock, one and two. A draw stuck on a single outcome would pass
  // the checks inside the loop.
  EXPECT_THAT(lock_counts, ElementsAre(0, 1, 2));
}

TEST(Contents, FollowTheRoomsKindAndTheFloor) {
  // The room is 8 by 5 with its left edge at x = 10. Stairs at (8, 12) have their landing at (9,
  // 12), right against the room, and it gets no treasure. From (8, 9) the landing (9, 9) meets the
  // room at a corner only, and the chests stay.
  const struct {
    const char* name;
    int floor;
    int creatures;
    rt::ObjectId object;
    int objects;
    int ground;
    std::optional<Cell> stairs;
  } cases[] = {
      {"Main", 1, 1, Obj::key_chest, 0, Tile::hall},
      {"Main RoomEssential", 9, 8, Obj::key_chest, 0, Tile::flags},
      {"Main", 10, 0, Obj::key_chest, 0, Tile::hall},
      {"Key Essential", 5, 0, Obj::key_chest, 1, Tile::flags},
      {"Treasure", 5, 0, Obj::treasure_chest, 4, Tile::vault},
      {"Treasure", 11, 0, Obj::treasure_chest, 0, Tile::flags},
      {"Treasure", 5, 0, Obj::treasure_chest, 0, Tile::flags, Cell{8, 12}},
      {"Treasure", 5, 0, Obj::treasure_chest, 4, Tile::vault, Cell{8, 9}},
      {"Statue", 5, 0, Obj::statue_v1, 1, Tile::flags},
      {"Graveyard Locked", 5, 0, Obj::tombstone, 32, Tile::loam},
      {"Armoury Locked", 5, 0, Obj::armour_chest, 1, Tile::shrine},
  };
  for (const auto& [name, floor, creatures, object, objects, ground, stairs] : cases) {
    SCOPED_TRACE(testing::Message() << name << " on floor " << floor);
    FloorPlan plan({.floor_level = floor});
    add_room(plan, {10, 10, 17, 14});
    Basic_Room_Carving(plan);
    if (stairs) plan.objects()[*stairs] = code_of(Obj::ascend);
    plan.Master_Room_List = {{.id = 1, .name = name}};
    Generate_All_Room_Contents(plan);
    // Counts the cells that are not empty, so a creature put down outside the room is noticed as
    // well.
    EXPECT_EQ(64 * 64 - count(plan.creatures(), no_object), creatures);
    EXPECT_EQ(count(plan.objects(), code_of(object)), objects);
    EXPECT_EQ(plan.ground()(13, 11), ground);
  }
}

TEST(Decoration, RimsPoolsAndMovesEverythingToTheMiddle) {
  FloorPlan plan = plan_from({"#######", "#<WWWW#", "#.WWWW#", "#.WWWW#"});
  add_room(plan, {2, 1, 5, 3});
  // This point lies inside the pool and has to travel with the grid, as do the start mark and the
  // start room.
  plan.clockwork_rogue_mains = {{3, 2}};
  // This places the start mark, which the search for the start room then needs.
  Underworld_Exits(plan);
  Find_Start_Room(plan);
  MV_Iteration(plan);
  // The content moves by (29, 30), so '<' goes from (1, 1) to (30, 31). Deep water that borders on
  // something else turns shallow, and just the two inner cells stay deep.
  EXPECT_THAT(sketch_of(plan.R_grid, {29, 31, 35, 33}),
              ElementsAre("#<~~~~#", "#.~WW~#", "#.~~~~#"));
  EXPECT_EQ(plan.creatures().find(start_mark), (Cell{31, 31}));
  EXPECT_EQ(plan.start_room.value().corner, (Cell{31, 31}));
  EXPECT_THAT(plan.clockwork_rogue_mains, ElementsAre(Cell{32, 32}));
}

}  // namespace
}  // namespace mv::test
