/*
 * Runs a scene figure on one alarm that rearms itself every 15 ticks. Until it wakes, each alarm
 * only looks for the player nearby; afterwards, whenever its dialogue is not running, each alarm
 * tries to possess a body, and a successful try ends the figure. The step event advances the
 * alarms and the speech, and animates it only once it is awake.
 */
#include "actors/creatures/fallen_hero.h"

#include "actors/creatures/entity.h"
#include "actors/weapons/use_slot.h"
#include "core/queries.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr int watch_alarm = 0;
constexpr double watch_ticks = 15;

}  // namespace

void Fallen_Hero::on_create() {
  Init_Speech(*this);
  voice.dialogue = DL_Fallen_Hero_Intro(*this);
  Estat.held_item = Spr::Book_Of_Possession_spr;
  Estat.faction = Factions::player;
  move_by(half_cell);
  depth = -y;
  image_speed = 0;
  Dalarm[watch_alarm] = watch_ticks;
}

void Fallen_Hero::on_step() {
  constexpr double frames_per_tick = 1.0 / 3;
  Delta_Alarm_Step(*this, Dalarm);
  Speech_Step(*this);
  image_speed = awake_ ? frames_per_tick * time_factor() : 0;
}

void Fallen_Hero::on_user_event(int number) {
  if (number != watch_alarm) return Actor::on_user_event(number);
  Dalarm[watch_alarm] = watch_ticks;
  if (!awake_) {
    watch();
  } else if (!voice.in_dialogue()) {
    possess_a_body();
  }
}

void Fallen_Hero::on_animation_end() { sprite_index = Spr::fallen_hero_float_spr; }

void Fallen_Hero::watch() {
  constexpr double waking_distance = 24;
  if (!any_within(Obj::player, position(), waking_distance)) return;
  voice.speaker = rt::Handle<Actor>(*this);
  awake_ = true;
}

void Fallen_Hero::possess_a_body() {
  const entity* body = Find_Faction_Nearest(*this, {.all_others = true});
  if (!body || !in_sight(*this, *body)) return;
  // A player standing on the line blocks the attempt, and the next alarm tries again.
  if (hits(rt::Line{position(), body->position()}, Obj::player)) return;
  // Set before the cast, because the bolt homes on it.
  found = body;
  use_slot(*this, direction_to(position(), body->position()), Estat.held_item);
  destroy();
}

}  // namespace mv
