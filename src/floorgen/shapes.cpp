/*
 * Makes the cell grids that rooms are built from, and picks which kind to make by a weighted draw.
 * `room_profile` turns a level's shape numbers into a table of routines, then `Get_Tarvik_Room`
 * draws a row of that table and runs its routine. The routines defined here take their box from
 * `rs_basic` and then mark the room's cells in it.
 */
#include "floorgen/shapes.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/chance.h"
#include "floorgen/floor_plan.h"
#include "floorgen/older_shapes.h"

namespace mv {
namespace {

constexpr int growth_steps = 10;
constexpr int widening_odds = 8;
constexpr int heightening_odds = 10;

constexpr SideLength big_width{.least = 4, .most = 7};
constexpr SideLength big_height{.least = 4, .most = 6};
constexpr SideLength small_width{.least = 3, .most = 4};
constexpr SideLength small_height{.least = 3, .most = 3};

Shape full_box(SideLength width, SideLength height, rt::Random& random) {
  Shape shape = rs_basic(width, height, Growth::none, random);
  shape.fill(1);
  return shape;
}

struct ShapeScript {
  RoomShape number;
  ShapeMaker make;
};
constexpr ShapeScript shape_scripts[] = {
    {RoomShape::triangle, rs_triangle},     {RoomShape::big_room, rs_big_room},
    {RoomShape::small_room, rs_small_room}, {RoomShape::poly_room, rs_poly_room},
    {RoomShape::cross, rs_cross},           {RoomShape::L, rs_L},
    {RoomShape::circle, rs_circle},
};

}  // namespace

Shape rs_basic(SideLength width, SideLength height, Growth growth, rt::Random& random) {
  int columns = random.whole(width.least, width.most);
  int rows = random.whole(height.least, height.most);
  // Both sides are tried at each step, even past the cap, and clamped only afterwards, so the
  // number of `risk` calls never depends on their outcome. A width of 7 that grows by 5 reaches 12
  // and is cut back to a cap of 10.
  for (int step = 0; growth == Growth::random && step < growth_steps; ++step) {
    if (risk(widening_odds, random)) ++columns;
    if (risk(heightening_odds, random)) ++rows;
  }
  return Shape(std::clamp(columns, width.least, width.cap),
               std::clamp(rows, height.least, height.cap));
}

Shape rs_big_room(rt::Random& random) { return full_box(big_width, big_height, random); }

Shape rs_small_room(rt::Random& random) { return full_box(small_width, small_height, random); }

Shape rs_circle(rt::Random& random) {
  Shape shape = rs_basic(big_width, big_height, Growth::random, random);
  // Only the centre is rounded. The radius keeps its fraction and follows the shorter side: a box
  // of 7 by 4 has halves 3.5 and 2, so the radius is 2.
  const Vec2 half{shape.width() / 2.0, shape.height() / 2.0};
  const Vec2 centre = rt::nearest(half);
  shape.fill_disk(centre.x, centre.y, std::min(half.x, half.y), 1);
  return shape;
}

ShapeMaker shape_script(RoomShape number) {
  const auto* script = std::ranges::find(shape_scripts, number, &ShapeScript::number);
  if (script == std::end(shape_scripts)) {
    throw GenerationError(fmt::format("shape_script - No room shape has the script number {}.",
                                      static_cast<int>(number)));
  }
  return script->make;
}

RoomProfile room_profile(const LevelProfile& level) {
  RoomProfile profile{.max_rooms = level.Max_Rooms};
  for (const auto& [shape, tickets] : level.shapes) {
    // Rows keep the level's order, which decides the shape that a given coin picks. An unknown
    // number throws here, before any shape is drawn.
    profile.rows.push_back({.make = shape_script(shape), .tickets = tickets});
  }
  return profile;
}

RoomProfile Get_Room_Profile(int floor_level) {
  return room_profile(level_of_floor(floor_level).Level_Profile);
}

std::optional<Shape> Get_Tarvik_Room(const RoomProfile& profile, rt::Random& random) {
  int total = 0;
  // Negative tickets count as none, both here and in the subtraction below; the two must agree, or
  // coins would land on the wrong rows.
  for (const RoomProfile::Row& row : profile.rows) total += std::max(row.tickets, 0);
  if (total == 0) throw GenerationError("Get_Tarvik_Room - The level profile has no tickets.");

  // Both ends are included, so 0 is the blank, which the test for `coin > 0` keeps from every row.
  // With tickets 3 and 2 the coin is 0 to 5: 1 to 3 take the first row, while 4 drops to 1 and
  // takes the second.
  int coin = random.whole(total);
  for (const RoomProfile::Row& row : profile.rows) {
    if (coin > 0 && coin <= row.tickets) return row.make(random);
    coin -= std::max(row.tickets, 0);
  }
  return std::nullopt;
}

}  // namespace mv
