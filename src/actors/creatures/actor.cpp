/*
 * Answers an actor's alarms by number: one readies its held item, two hand over to its speech.
 */
#include "actors/creatures/actor.h"

namespace mv {

void Actor::on_user_event(int number) {
  switch (number) {
    case ActorAlarm::weapon_ready: can_shoot = true; break;
    case ActorAlarm::next_letter: Speech_A2(*this); break;
    case ActorAlarm::start_typing: Speech_A7(*this); break;
    default: break;
  }
}

}  // namespace mv
