/*
 * Gives three kinds of townsfolk their own behaviour around the common entity::on_step: one roams,
 * one faces whoever is near, and one speaks a single greeting at the guild.
 */
#include "actors/creatures/townsfolk.h"

#include "core/queries.h"
#include "core/whereabouts.h"
#include "runtime/world/world.h"

namespace mv {

void wandering_npc_basic::on_step() {
  entity::on_step();
  if (!melee_hit && !status.dazed && !status.frozen) Wander(*this);
}

void staring_npc_basic::on_step() {
  constexpr double personal_space = 20;
  // A player within 20 units is stared at even if another creature stands closer.
  const entity* subject = any_within(Obj::player, position(), personal_space)
                              ? player_entity()
                              : rt::nearest_of<entity>(position(), this);
  // A knockback runs along `direction` too, and must not be turned toward the attacker.
  if (subject && !melee_hit) {
    direction = direction_to(position(), subject->position());
    face_direction(direction);
  }
  entity::on_step();
}

void bounty_hunter::on_step() {
  constexpr double hailing_distance = 50;
  constexpr SpeechStyle greeting{.steps = 90, .scale = 0.085, .colour = Col::white};
  entity::on_step();
  if (said || !whereabouts().at_guild()) return;
  if (!any_within(Obj::player, position(), hailing_distance)) return;
  if (!rt::world().view().area().contains(position())) return;
  entity_say(rt::Handle<Actor>(*this), "Welcome to " + character().guild_name + ".", greeting);
  // Set after all the tests have passed, so the greeting is not used up while the hunter is out of
  // view.
  said = true;
}

}  // namespace mv
