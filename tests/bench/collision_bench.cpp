/*
 * Times a world step with crowds of moving instances, and a path search across a floor of
 * scattered walls. The crowds are built by one template, which declares the types, spawns the
 * movers at random places and then times nothing but the steps. The movers differ in how many
 * collision queries they make, and the results of these are kept from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "runtime/collision/collisions.h"
#include "runtime/graphics/sprites.h"
#include "runtime/paths/path_grid.h"
#include "runtime/random.h"
#include "runtime/runtime.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

constexpr int floor_cells = 64;
constexpr double cell_size = 16;
constexpr ObjectId wall{0};

/// Drifts across a room whose edges wrap, asking what it touches.
struct Drifter : Instance {
  static constexpr ObjectId object{1};

  void on_step() override {
    // Rounding down makes this work on both sides of the room: in a room of 1024, -3 becomes 1021
    // and 1030 becomes 6.
    x -= std::floor(x / room_size) * room_size;
    y -= std::floor(y / room_size) * room_size;
  }
  void on_collisions() override {
    for (Drifter& other : touching<Drifter>(*this)) benchmark::DoNotOptimize(&other);
  }

  double room_size = 0;
};

/// Also feels its way and looks about, as a creature does: ten queries a frame in all.
struct Prowler : Drifter {
  void on_step() override {
    // Wraps the position first, so that the queries below start from inside the room. The four
    // steps, three lines of sight, circle and free place make nine, and the inherited touching
    // query is the tenth.
    Drifter::on_step();
    for (const Vec2 side : {Vec2{2, 0}, Vec2{-2, 0}, Vec2{0, 2}, Vec2{0, -2}}) {
      benchmark::DoNotOptimize(place_meeting(*this, position() + side, wall));
    }
    for (const Vec2 sight : {Vec2{300, 120}, Vec2{-90, 200}, Vec2{40, -400}}) {
      benchmark::DoNotOptimize(hits(Line{position(), position() + sight}, wall));
    }
    benchmark::DoNotOptimize(first_hit<Drifter>(Circle{position(), 48}, this));
    benchmark::DoNotOptimize(place_free(*this, position()));
  }
};

Grid<std::uint8_t> scattered_walls() {
  Random random;
  Grid<std::uint8_t> cells(floor_cells, floor_cells);
  // Makes about one cell in twenty a wall.
  for (std::uint8_t& cell : cells.cells()) cell = random.whole(19) == 0;
  return cells;
}

template <class Mover>
void step_crowd(benchmark::State& state, double room_size) {
  // Declared first and so destroyed last, after the sprites made below.
  Runtime runtime;
  const OwnedSprite body = sprites().make(Image(8, 8), {4, 4});
  const OwnedSprite walls = sprites().make_mask(scattered_walls());
  object_types().declare({.id = wall, .name = "wall", .sprite = walls.id()});
  // Serves both movers, as Prowler inherits the object number of Drifter.
  object_types().declare({.id = Drifter::object, .name = "drifter", .sprite = body.id()});
  // One instance holds all the walls. Its mask has a pixel for each cell, so scaling by 16 spreads
  // 64 pixels over 1024.
  spawn(wall, {}).image_scale = {cell_size, cell_size};
  for (int i = 0; i < state.range(0); ++i) {
    Mover& mover = spawn<Mover>();
    mover.room_size = room_size;
    mover.x = rng().real(room_size);
    mover.y = rng().real(room_size);
    mover.direction = rng().real(360);
    mover.speed = 1.5;
  }
  for (auto _ : state) world().step();
}

/// In one room, twice the instances should cost no more than 2.5 times as much.
void scattered_collisions(benchmark::State& state) { step_crowd<Drifter>(state, 2048); }
BENCHMARK(scattered_collisions)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void prowling_crowd(benchmark::State& state) {
  // The room is 64 x 16 = 1024 wide, just what the walls cover.
  step_crowd<Prowler>(state, floor_cells * cell_size);
}
BENCHMARK(prowling_crowd)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

void path_across_a_floor(benchmark::State& state) {
  const Grid<std::uint8_t> walls = scattered_walls();
  PathGrid grid(floor_cells, floor_cells);
  // The outermost ring of cells is left out, so walls never block the two corners that the path
  // runs between.
  for (const Cell cell : walls.bounds().grown(-1)) grid.set_blocked(cell, walls[cell]);
  const Moves moves = state.range(0) ? Moves::with_diagonals : Moves::straight;
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.find_cells({0, 0}, {floor_cells - 1, floor_cells - 1}, moves));
  }
}
BENCHMARK(path_across_a_floor)->ArgName("diagonals")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rt
