/*
 * Fires particles into the game's particle systems and steps them. Pburst turns away bursts whose
 * type is not made or whose creature is unseen, then fire puts the changes on the stored type and
 * bursts it. Bursts that fire sends to psys_surf are also recorded with the generator's state, so
 * that replay_decals can draw them again. Path bursts and rings go straight to their system
 * without those checks. particle_system_init must run before them, since reading a type that is
 * not there throws.
 */
#include "effects/particles.h"

#include <algorithm>
#include <utility>

#include "core/chance.h"
#include "core/display.h"
#include "core/numbers.h"
#include "core/objects.h"
#include "core/timing.h"
#include "effects/depths.h"
#include "runtime/particles/particles.h"
#include "runtime/paths/path.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

struct Systems {
  Systems() {
    for (rt::ParticleSystem*& system : all) system = &rt::particles().add_system();
  }
  std::array<rt::ParticleSystem*, psys_count> all{};
};

/// Effects draw from the particles' own generator, so that they never change what happens in play.
rt::Random& effect_random() { return rt::particles().random(); }

bool fired_by_unseen_creature() {
  const rt::Instance* caller = rt::world().running();
  // With no instance running, the burst goes ahead.
  return caller != nullptr && !caller->visible && caller->is_a(Obj::entity);
}

void fire(Psys system, const Decals::Burst& burst) {
  // The changes go first because the burst reads the stored type. The cast below drops a fraction,
  // 2.9 to 2, while the record keeps the full count.
  PAugment(burst.type, burst.changes);
  if (system == psys_surf) decals().SurfPartCache.push_back(burst);
  PS(system).burst(burst.area, PST[burst.type], static_cast<int>(burst.count));
}

double place_on_path(PathSpread spread) {
  if (spread == PathSpread::even) return effect_random().real();
  constexpr int draws = 10;  // their sum makes a bell curve
  double offset = 0;
  for (int i = 0; i < draws; ++i) offset += srandom(1.0 / draws, effect_random());
  if (spread == PathSpread::middle) return 0.5 + offset;
  // Wraps the low half of the bell round to the far end: -0.1 becomes 0.9 and 0.1 stays, so points
  // gather at both ends.
  return offset < 0 ? 1 + offset : offset;
}

void strew(const rt::Path& path, const PathBurst& burst, const std::optional<Rect>& within) {
  const auto emit = [&](PathSpread spread) {
    const Vec2 point = burst.origin + path.at(place_on_path(spread)) * burst.scale;
    // A point out of bounds is dropped, not drawn again, so fewer than count may appear.
    if (within && !within->surrounds(point)) return;
    const Rect box = Rect::around(point, {burst.radius, burst.radius});
    PS(burst.system).burst({.box = box, .shape = EmitterShape::ellipse}, PST[burst.type], 1);
  };
  double left = burst.count;
  for (; left >= 1; --left) emit(burst.spread);
  // The fraction becomes a chance: 2.25 gives two particles and, one time in 4, a third, placed
  // evenly whatever the spread.
  if (left > 0 && effect_random().real(std::floor(1 / left)) < 1) emit(PathSpread::even);
}

}  // namespace

rt::ParticleSystem& PS(Psys system) { return *run_state<Systems>().all[system]; }

void particle_system_init() {
  particle_system_reset();
  Enumerate_Particles_Init();
}

void particle_system_reset() {
  for (rt::ParticleSystem* system : run_state<Systems>().all) {
    system->clear();
    system->auto_update = false;
  }
  PS(psys_above).depth = Depth::particles_above;
  PS(psys_below).depth = Depth::particles_below;
  for (const Psys system : {psys_glass, psys_HUD, psys_surf}) PS(system).auto_draw = false;
}

void Particle_Step() {
  for (int tick = 0; tick < timing().TF_update; ++tick) {
    for (const Psys system : {psys_above, psys_below, psys_glass, psys_surf}) PS(system).update();
  }
  // HUD particles count ITF ticks, apart from the TF ticks that drive the others.
  for (int tick = 0; tick < timing().ITF_update; ++tick) PS(psys_HUD).update();
}

void PAugment(Fx type, const TypeChanges& changes) {
  rt::ParticleType& changed = PST[type];
  // Replaces the sprite settings as a whole, so animate and stretch fall back to their defaults.
  if (changes.sprite) changed.sprite = {.id = *changes.sprite, .random_frame = true};
  if (changes.alpha) changed.alpha = {*changes.alpha};
  if (changes.life) changed.life = {*changes.life};
  if (changes.colour) changed.colour = {*changes.colour};
  if (changes.direction) changed.direction = {*changes.direction};
  if (changes.speed) changed.speed = {*changes.speed};
}

void Pburst(Psys system, const BurstArea& area, Fx type, double count, const TypeChanges& changes) {
  if (PST.contains(type) && !fired_by_unseen_creature()) {
    // The generator's state is taken before the burst draws from it, which is where replay_decals
    // must start again.
    fire(system, {area, type, count, changes, effect_random()});
  }
}

void replay_decals() {
  const rt::Random before = effect_random();
  // Emptied before firing, because fire records each burst anew.
  std::vector<Decals::Burst> recorded = std::exchange(decals().SurfPartCache, {});
  std::reverse(recorded.begin(), recorded.end());
  for (const Decals::Burst& burst : recorded) {
    effect_random() = burst.chance;
    fire(psys_surf, burst);
  }
  // Later effects draw on as if nothing had been replayed.
  effect_random() = before;
}

void shimmer(Vec2 at, Fx haze, int count) {
  if (!timing().frozen()) Pburst(psys_glass, at * display().room_pixel(), haze, count);
}

void line_blast(Vec2 from, double angle, double distance) {
  constexpr double fan = 8;
  constexpr int fewest_sparks = 5;
  constexpr int most_sparks = 8;
  angle = wrapmodu(angle, 0, 360);
  // Sparks fly back the way the line came: an angle of 90 gives 262 to 278. The aim stays on the
  // type.
  PST[Fx::metal_spark].direction = {angle + 180 - fan, angle + 180 + fan};
  Pburst(psys_above, from + unit_vector(angle) * distance, Fx::metal_spark,
         effect_random().whole(fewest_sparks, most_sparks));
}

void Burst_Ring(Psys system, const BurstArea& area) {
  for (int i = 0; i < ring_types; ++i) PS(system).burst(area, PST[Fx::first_ring + i], 1);
}

void emitter_path_burst(const rt::Path& path, const PathBurst& burst) {
  strew(path, burst, std::nullopt);
}

void emitter_path_burst_in_view(const rt::Path& path, const PathBurst& burst) {
  constexpr double reach = 0.75;  // of the view's size, from its centre
  const rt::View& view = rt::world().view();
  // Points may lie a quarter of the view beyond its edges: a view 320 wide reaches 240 either way
  // from its centre, 80 past the edge.
  strew(path, burst, Rect::around(view.centre(), view.size * reach));
}

// A whole count and no radius put the particles right on the path, with no chance of an extra one:
// 3.7 gives 3.
void emitter_path_points(const rt::Path& path, PathBurst burst) {
  burst.count = std::floor(burst.count);
  burst.radius = 0;
  emitter_path_burst(path, burst);
}

}  // namespace mv
