/*
 * Makes small rooms as layered grids and picks a template at random for the caller. Most rooms
 * begin with paved ground and then have codes written into their object, creature or wall layer. A
 * later write to a cell replaces an earlier one on the same layer, while different layers can
 * share a cell, so the order of steps matters. Sizes, counts and places come from the order's
 * generator, and an added or moved draw changes what follows from the same seed.
 */
#include "altgen/features/room_templates.h"

#include "core/grids/grid_tools.h"
#include "core/numbers.h"
#include "editor/level_file.h"
#include "floorgen/level_queries.h"

namespace mv {
namespace {

// The small square rooms in which the player meets someone.
constexpr int meeting_side = 8;
// Column, then row; both of these cells must lie within 0 to 7.
constexpr Cell meeting_start{4, 6};
constexpr Cell meeting_host{3, 2};

// The round arenas.
constexpr int arena_side = 20;
constexpr double arena_radius = 8;
constexpr Cell arena_centre{8, 8};
// Seven rows below the centre, so it stands on the ground within the radius of 8.
constexpr Cell arena_start{8, 15};

constexpr int least_side = 2;
constexpr int usual_most_side = 6;

GridArray paved_room(int width, int height, int ground) {
  GridArray room = create_array_grid(width, height);
  room[Layer::ground].fill(ground);
  return room;
}

GridArray random_room(int most_side, int ground, rt::Random& random) {
  // Drawn in separate statements because C++ leaves the order of function arguments open, and
  // swapped draws would give a different room from the same seed.
  const int width = random.whole(least_side, most_side);
  const int height = random.whole(least_side, most_side);
  return paved_room(width, height, ground);
}

GridArray plain_room(const RoomOrder& order) {
  return random_room(usual_most_side, order.look.default_ground, order.random);
}

GridArray meeting_room(int ground, rt::ObjectId host) {
  GridArray room = paved_room(meeting_side, meeting_side, ground);
  room[Layer::creature][meeting_start] = start_mark;
  room[Layer::creature][meeting_host] = code_of(host);
  return room;
}

void fill_disk(Grid<int>& layer, Cell centre, double radius, int code) {
  layer.fill_disk(centre.x, centre.y, radius, code);
}

GridArray arena(int ground) {
  GridArray room = create_array_grid(arena_side, arena_side);
  fill_disk(room[Layer::ground], arena_centre, arena_radius, ground);
  room[Layer::creature][arena_start] = start_mark;
  return room;
}

GridArray stairs_room(const RoomOrder& order, rt::ObjectId stairs) {
  constexpr int side = 5;
  GridArray room = paved_room(side, side, order.look.default_ground);
  // Integer division gives 2, the middle of columns and rows 0 to 4.
  room[Layer::object](side / 2, side / 2) = code_of(stairs);
  return room;
}

/// From one to `most`, each drawn from `kinds`. Two may fall on one cell.
void scatter(Grid<int>& layer, std::initializer_list<rt::ObjectId> kinds, int most,
             rt::Random& random) {
  // The count is drawn once, before the loop: a most of 3 gives one to three tries, and a most of
  // 1 exactly one.
  for (int left = random.whole(1, most); left > 0; --left) {
    const int x = random.whole(layer.width() - 1);
    const int y = random.whole(layer.height() - 1);
    layer(x, y) = code_of(random.choose(kinds));
  }
}

void maybe_flood_a_corner(Grid<int>& objects, rt::Random& random) {
  constexpr int odds = 6;
  constexpr Cell puddle{3, 2};
  if (random.whole(1, odds) != 1) return;
  // Fills the lower left corner: in a room 5 high, columns 0 to 2 of rows 3 and 4.
  objects.fill({0, objects.height() - puddle.y, puddle.x - 1, objects.height() - 1},
               code_of(Obj::water));
}

/// One coordinate of a pool's centre, somewhere off the middle of the arena.
int splashed(double (*component)(double angle), rt::Random& random) {
  constexpr double middle = 7.5;
  constexpr double nearest = 3.5;
  constexpr double farthest = 7.5;
  // Each call draws its own angle, so a pool's column and row are independent. A share of 1 puts
  // the coordinate from 11 to 15, a share of -1 from 0 to 4, and a share near 0 leaves it by the
  // middle.
  const double share = component(random.whole(360));
  return rt::nearest_int(middle + share * random.real(nearest, farthest));
}

}  // namespace

GridArray STR_Room(const RoomOrder& /*order*/) {
  GridArray room = meeting_room(Tile::chequer, Obj::Sock_The_Rock);
  // The ring takes columns and rows 0 and 7, so the start and the host stay inside it.
  grid_set_border(room[Layer::object], 1, code_of(Obj::boulder));
  return room;
}

GridArray Test_Room(const RoomOrder& /*order*/) {
  constexpr double lawn_radius = 10;
  GridArray room = arena(Tile::chequer);
  fill_disk(room[Layer::object], arena_centre, lawn_radius, code_of(Obj::grass));
  return room;
}

GridArray Flora_Demora_Room(const RoomOrder& order) {
  constexpr double pool_radius = 3;
  constexpr int further_pools = 3;
  constexpr int juice = code_of(Obj::FD_juice);
  GridArray room = arena(order.look.default_ground);
  Grid<int>& objects = room[Layer::object];
  fill_disk(objects, arena_centre, pool_radius, juice);
  for (int pool = 0; pool < further_pools; ++pool) {
    const int x = splashed(xvector, order.random);
    const int y = splashed(yvector, order.random);
    fill_disk(objects, {x, y}, order.random.real(pool_radius), juice);
  }
  // Written last, because the pool of juice covers the centre on this same layer and would replace
  // the boss.
  objects[arena_centre] = code_of(Obj::Flora_Demora);
  return room;
}

GridArray Tutorial_Room(const RoomOrder& /*order*/) {
  return meeting_room(Tile::grey_brick, Obj::Tutorial_Book);
}

GridArray Anvil_Room_new(const RoomOrder& order) {
  GridArray room = Anvil_Room(order);
  // A room is at least 2 by 2, so this cell exists. The anvil may share it, being on the object
  // layer.
  room[Layer::creature](0, 0) = start_mark;
  return room;
}

GridArray Hidden_Room(const RoomOrder& order) {
  constexpr int side = 6;
  GridArray room = create_array_grid(side, side);
  // One cell in from each edge: columns and rows 1 to 4 get ground, and the walls take the ring
  // around them.
  const Region inside = room[Layer::ground].bounds().grown(-1);
  room[Layer::ground].fill(inside, order.look.default_ground);
  grid_set_border(room[Layer::wall], 1, order.look.default_walls);
  room[Layer::object][inside.corner()] = code_of(Obj::hidden_room_controller);
  return room;
}

GridArray Anvil_Room(const RoomOrder& order) {
  constexpr int most_side = 4;
  GridArray room = random_room(most_side, Tile::boards, order.random);
  scatter(room[Layer::object], {Obj::anvil}, 1, order.random);
  return room;
}

GridArray Spikey_Room(const RoomOrder& order) {
  constexpr int most_spikes = 3;
  GridArray room = plain_room(order);
  scatter(room[Layer::object], {Obj::spikey}, most_spikes, order.random);
  return room;
}

GridArray Empty_Room(const RoomOrder& order) {
  // As many as the cells of the largest room, 6 by 6. Tufts that fall on one cell leave others
  // bare.
  constexpr int most_tufts = 36;
  GridArray room = plain_room(order);
  scatter(room[Layer::object], {Obj::grass}, most_tufts, order.random);
  // Comes after the grass, so water replaces any tufts in the corner.
  maybe_flood_a_corner(room[Layer::object], order.random);
  return room;
}

GridArray Lava_Room(const RoomOrder& order) {
  constexpr int most_slimes = 3;
  GridArray room = plain_room(order);
  // Replaces the default ground that plain_room laid.
  grid_pick_ground(room[Layer::ground], room[Layer::ground].bounds(), order.random);
  scatter(room[Layer::creature], {Obj::lava_slime}, most_slimes, order.random);
  // Covers the whole object layer; the slimes remain because they are on the creature layer.
  room[Layer::object].fill(code_of(Obj::lava));
  return room;
}

GridArray Treasure_Room(const RoomOrder& order) {
  constexpr int most_side = 3;
  constexpr int most_chests = 3;
  GridArray room = random_room(most_side, Tile::vault, order.random);
  scatter(room[Layer::object], {Obj::treasure_chest}, most_chests, order.random);
  return room;
}

GridArray Pit_Room(const RoomOrder& order) {
  const int side = order.random.choose({5, 3});
  GridArray room = paved_room(side, side, order.look.default_ground);
  // Leaves a rim one cell wide: a side of 5 holds 3 by 3 pits, and a side of 3 holds a single one.
  room[Layer::object].fill(room[Layer::object].bounds().grown(-1), code_of(Obj::pit));
  return room;
}

GridArray Hallway(const RoomOrder& order) {
  constexpr int shortest = 5;
  constexpr int longest = 8;
  const int length = order.random.whole(shortest, longest);
  // An entrance from the left or right has no vertical step, so the hall runs sideways: a length
  // of 7 gives 7 by 1, and otherwise 1 by 7.
  const bool level = cardinal_direction[order.entered_from].y == 0;
  return paved_room(level ? length : 1, level ? 1 : length, order.look.default_ground);
}

GridArray Trap_Room(const RoomOrder& order) {
  constexpr int most_traps = 2;
  GridArray room = plain_room(order);
  maybe_flood_a_corner(room[Layer::object], order.random);
  // Comes after the water, so a trap in a flooded corner replaces the water on its cell.
  scatter(room[Layer::object], {Obj::bear_trap, Obj::trap}, most_traps, order.random);
  return room;
}

GridArray Decend_Room(const RoomOrder& order) { return stairs_room(order, Obj::decend); }

GridArray Ascend_Room(const RoomOrder& order) { return stairs_room(order, Obj::ascend); }

// Shuffles the caller's own templates and runs the first, so they must not be empty and are left
// in a new order. The chosen function is returned beside its room, which lets the caller tell
// which one made it.
Feature get_feature(std::span<RoomTemplate> templates, const RoomOrder& order) {
  order.random.shuffle(templates);
  return {.made_by = templates.front(), .room = templates.front()(order)};
}

void grid_pick_ground(Grid<int>& grid, const Region& region, rt::Random& random) {
  constexpr int grounds = 4;
  // Clipped first, so a region that reaches past the grid writes nothing outside it.
  const Region inside = region.clipped(grid.bounds());
  for (int y = inside.y1; y <= inside.y2; ++y) {
    for (int x = inside.x1; x <= inside.x2; ++x) {
      // Adds 0 to 3, so the four grounds must have consecutive codes starting at grey_slabs.
      grid(x, y) = Tile::grey_slabs + random.whole(grounds - 1);
    }
  }
}

LevelProfile rp_standard() {
  // Static, so that the array outlives the call for a profile that refers to it. Of the 20 tickets
  // big_room holds 15, or three in four.
  static constexpr ShapeTickets shapes[] = {
      {.shape = RoomShape::big_room, .tickets = 15},
      {.shape = RoomShape::triangle, .tickets = 1},
      {.shape = RoomShape::circle, .tickets = 1},
      {.shape = RoomShape::small_room, .tickets = 3},
  };
  return {.Max_Rooms = 100, .shapes = shapes};
}

}  // namespace mv
