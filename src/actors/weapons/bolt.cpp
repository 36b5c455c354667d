/*
 * Drives a spell in flight and decides what happens when it meets something. Creation only sets an
 * alarm, and the cast itself follows from on_alarm. The collision pass takes other bolts and
 * swings before creatures and walls, so a side or direction changed by a clash or a parry already
 * holds when creatures are touched. Ending in play calls burst, which is skipped while the floor
 * is torn down.
 */
#include "actors/weapons/bolt.h"

#include "actors/creatures/entity.h"
#include "actors/weapons/swing.h"
#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "items/item_map.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"
#include "runtime/host/host.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr int glow_phases = 22;
constexpr double clash_clearance = 5;

/// A side that no creature is on, so that the bolt hurts all but its caster.
Faction wild_faction() {
  constexpr int name_length = 10;
  return Faction(random_string(name_length));
}

}  // namespace

void magic_bolt_basic::on_create() {
  depth = Depth::bolts;
  glow_index = rrandom(glow_phases + 1);
  alarm[cast_alarm] = 1;
}

void magic_bolt_basic::on_destroy() {
  if (!flow().tearing_down) burst();
}

void magic_bolt_basic::on_alarm(int slot) {
  if (slot == cast_alarm) on_cast();
}

void magic_bolt_basic::on_cast() {
  if (sound_index != rt::SoundId::none) Saudio_play_sound_at(sound_index, position());
}

void magic_bolt_basic::on_step() {
  speed = base_speed * time_factor();
  // The phase wraps at 22, so 21.5 plus a whole tick becomes 0.5.
  glow_index = std::fmod(glow_index + time_factor(), glow_phases);
  if (!rt::world().room().bounds().contains(position())) destroy();
}

void magic_bolt_basic::on_collisions() {
  striker_basic::on_collisions();
  for (magic_bolt_basic& other : rt::touching<magic_bolt_basic>(*this)) {
    if (other.faction != faction) clash(other);
  }
  for (const auto& swing : rt::touching<melee_weapon_basic>(*this)) meet_swing(swing);
  for (entity& victim : rt::touching<entity>(*this)) on_touch(victim);
  for (const rt::Instance& wall : rt::touching(*this, Obj::back_controller)) {
    // A chest counts among the walls here, but it does not trigger on_wall.
    if (!wall.is_a(Obj::treasure_chest_basic)) on_wall();
  }
}

void magic_bolt_basic::on_touch(entity& victim) {
  if (Deal_Damage(*this, victim)) destroy();
}

void magic_bolt_basic::clash(magic_bolt_basic& other) {
  // One side for both, or they would clash again for as long as they overlap.
  faction = other.faction = wild_faction();
  // Backed out along its old way before it turns, or it would back into the other bolt.
  rt::move_outside(*this, direction + 180, clash_clearance, other);
  // Each bolt leaves along the line between their previous places. If this one was at x = 0 and
  // the other at x = 10 on the same height, this one turns to 180 and the other to 360, which is
  // 0.
  direction = rt::direction_to(other.previous, previous);
  other.direction = direction + 180;
}

void magic_bolt_basic::meet_swing(const striker_basic& swing) {
  if (swing.faction == faction) return;
  // An enemy swing turns the bolt only if its weapon is enchanted; otherwise the bolt keeps its
  // side and course.
  if (get_item_info(swing.map_index).enchantment == Enchantment::none) return;
  faction = wild_faction();
  direction = swing.direction;
}

void fizzle(const rt::Instance& caster, double direction) {
  constexpr double reach = 32;
  constexpr double wiggle = 15;
  constexpr int sparks = 10;
  constexpr int haptic = 47;

  // This changes the shared particle type, so it must come before the burst. With min and max
  // equal, only the wiggle spreads the sparks.
  PST[Fx::fizzle].direction = {.min = direction, .max = direction, .wiggle = wiggle};
  const Vec2 from = caster.position();
  Pburst(psys_above, BurstArea::line(from, from + rt::along(direction, reach)), Fx::fizzle, sparks);
  Saudio_play_sound_at(Snd::fizzle_snd, from);
  rt::host().play_haptic(haptic);
}

}  // namespace mv
