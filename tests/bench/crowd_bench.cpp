/*
 * Times the frames of an arena where two kinds of creature fight amid a steady load of particles.
 * The crowd is spawned and run through a warm-up outside the timed loop. The same step is then
 * measured: it heals the creatures, tops up the particles and runs the arena.
 */
#include <benchmark/benchmark.h>

#include "actors/arena.h"
#include "core/chance.h"
#include "runtime/particles/particles.h"

namespace mv {
namespace {

/// The logic of one frame of a melee between demons and undead, none of whom may die.
void creature_melee(benchmark::State& state) {
  constexpr int particles = 2000, warm_up_ticks = 150;
  constexpr double room_for_each = 20;  // pixels square
  Arena arena;
  rt::world().set_drawing(false);
  const int creatures = static_cast<int>(state.range(0));
  // For 400 creatures this is 20 * 20 / 2 = 200, half the side of a square that has 20 by 20
  // pixels for each.
  const double reach = std::sqrt(creatures) * room_for_each / 2;
  for (int count = 0; count < creatures; ++count) {
    Arena::spawn(count % 2 == 0 ? Obj::skeleton : Obj::fiend, scatter(reach));
  }
  const auto frame = [&] {
    for (entity& creature : rt::instances_of<entity>()) creature.Estat[Stat::health] = 100;
    // With 1,990 particles alive the burst asks for 10; a surplus asks for 0, not a negative
    // count.
    const int missing = particles - static_cast<int>(PS(psys_above).count());
    Pburst(psys_above, Rect::around(Arena::middle, {reach, reach}), Fx::death_smoke,
           std::max(missing, 0));
    arena.frame();
  };
  for (int count = 0; count < warm_up_ticks * Arena::frames_per_tick; ++count) frame();
  for (auto _ : state) frame();
  for (const entity& creature : rt::instances_of<entity>()) {
    state.counters["reeling"] += creature.true_hit;
  }
}
BENCHMARK(creature_melee)->Arg(200)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
