// The player's health, mind and level.

#include "actors/inventory/bag.h"
#include "actors/player/aiming.h"
#include "actors/player/death.h"
#include "actors/player/player.h"
#include "core/chance.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "core/queries.h"
#include "core/sound.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "items/equipment.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/host.h"

#include <utility>

namespace mv {
namespace {

constexpr double troubled_sanity = 10;
constexpr double light_reach = 40;
// Sanity lost each tick.
constexpr double drain_off_the_ground = 0.5;
constexpr double drain_per_floor = 0.0005;

constexpr double points_per_level = 0.5;
constexpr double armour_per_level = 0.3;
constexpr int level_up_haptic = 34;

/// Sparks on the experience ring round the HUD's heart.
void celebrate_on_hud() {
  // The ring's centre is at (8, 8), so its bounding box starts at the origin and can be placed by
  // its corner. Steps of 15 degrees from 0 to 360 inclusive give 25 points, the last closing the
  // circle.
  constexpr int sparks = 50;
  constexpr double ring_corner = 2, ring_radius = 8;  // HUD units
  constexpr int degrees_a_side = 15;
  rt::Path ring;
  for (int angle = 0; angle <= 360; angle += degrees_a_side) {
    ring.add(Vec2{ring_radius, ring_radius} + rt::along(angle, ring_radius));
  }
  emitter_path_burst(ring, {.system = psys_HUD,
                            .type = Fx::level_up,
                            .count = sparks,
                            .origin = display().hud(ring_corner),
                            .scale = display().hud_unit()});
}

}  // namespace

// Death is delayed by an alarm instead of happening here. Once begin_death() has set player_dead,
// this check stops.
void player::Player_Death_Check() {
  if (character().player_dead) return;

  DeltaAlarms& alarms = flow().Dalarm;
  if (character().sanity >= 0 && GS(Stat::health) > 0) {
    // Disarms a death that has not fired yet, should health and sanity both have recovered.
    alarms[ControllerAlarm::death] = DeltaAlarms::idle;
  } else if (!alarms.armed(ControllerAlarm::death)) {
    // Reached only while the alarm is not armed, so later steps do not keep pushing the death
    // back.
    Estat[Stat::health] = 0;
    alarms[ControllerAlarm::death] = 1;
    // Closed: only closing starts time again and puts back what the pointer holds.
    close_inventory();
  }

  if (GS(Stat::sanity) < 0) {
    Estat[Stat::insane] = 1;
    // Sanity stays below zero on later steps, so lost_mind_ keeps this to one game_over.
    if (!std::exchange(lost_mind_, true)) rt::spawn<game_over>(position());
  }

  const bool troubled = character().sanity < troubled_sanity;
  // Compares with last step's value, so it must come before the assignment below. The fade starts
  // only on the step when sanity climbs back to 10 or more.
  if (hud().show_sanity && !troubled) hud().show_fade_sanity = true;
  hud().show_sanity = troubled;
}

void player::suffer_acid() {
  // An empty acid_spawn means that no curse is running. Otherwise it counts down in game time and
  // restarts at acid_interval after each gift.
  if (acid_spawn) *acid_spawn -= time_factor();
  if (acid_spawn && *acid_spawn < 0) {
    secret_pick_up_item({Item::acid, 1});
    Pburst(psys_above, position(), Fx::acid_spray, rt::rng().whole(2, 5));
    acid_spawn = acid_interval;
  }
  // Carrying acid poisons the player for as long as it is in the bag, and adds to the poison on
  // even ticks only.
  if (timing().even_tick() && find_item(Item::acid)) status.poisoned += time_factor();
}

void player::drain_sanity() {
  if (!graphics_controller().sanity_drain || enter_trans) return;
  double drain = GS(Stat::sanity_resist);
  // A cell marked 0 in the sanity grid costs an extra 0.5 a tick, unless the player is on the
  // stairs down.
  if (dungeon().sanity_grid[cell] == 0 && !rt::place_meeting(*this, position(), Obj::decend)) {
    drain += drain_off_the_ground;
    if (!timing().frozen()) Pburst(psys_above, position(), Fx::madness_wisp);
  }
  const bool lit = close_candle || any_within(Obj::glow_basic, position(), light_reach);
  // Darkness costs more the deeper the floor: on floor 4 it adds 0.002 a tick.
  if (!lit) drain += progress().floor_level * drain_per_floor;
  Estat[Stat::sanity] -= drain * time_factor();
}

void player::lie_dead() {
  constexpr double stumble = 0.15, veer = 15;
  close_inventory();
  // The exchange lets go of the walking finger and stops the animation once, on the first step
  // after death that finds it still set.
  if (std::exchange(aiming().lside, std::nullopt)) image_index = image_speed = 0;
  // Only a player who went insane gets up and wanders; any other corpse lies still.
  if (!rt::is_true(Estat[Stat::insane])) return;

  myspeed = GS(Stat::speed) * (1 - rt::rng().real(stumble));
  // The heading drifts a little from its previous value, so the walk curves instead of jittering,
  // and wrapping keeps it between 0 and 360.
  crazy_moves = wrap(crazy_moves + srandom(veer) * time_factor(), 0, 360);
  check_move(unit_vector(crazy_moves));
  face_direction(crazy_moves);
}

void player::glow() {
  if (!levelup) return;
  // A frame of 0 marks a glow that has not started, so the level is granted before the frame first
  // moves.
  if (level_incre == 0) LevelUP();
  level_incre += time_factor();
  // With a sprite of 10 frames the glow ends once level_incre passes 9. The reset to 0 readies the
  // next level.
  if (level_incre > rt::sprites()[Spr::level_up_spr].frame_count() - 1) {
    levelup = false;
    level_incre = 0;
  }
}

void player::LevelUP() {
  // Half a point a level, so two levels make one whole point.
  progress().Saldor += points_per_level;
  ++Estat[Stat::level];
  ++Estat[Stat::intimidation];
  ++Estat[Stat::knowledge];
  Estat[Stat::armour] += armour_per_level;
  Estat[Stat::health] = full_health;
  // Called once the new level and stats are in place.
  Recalculate_Enemy_Stats();

  pop_message("You've ascended to level " + number_text(Estat[Stat::level]) + ".", Col::yellow);
  celebrate_on_hud();
  rt::host().play_haptic(level_up_haptic);
  Saudio_play_sound(Snd::level_up_snd);
}

}  // namespace mv
