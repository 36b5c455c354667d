#pragma once

#include "actors/creatures/speech.h"
#include "core/timing.h"
#include "items/stats.h"
#include "runtime/world/instance.h"

namespace mv {

/// An actor's delta alarms, which are also the numbers of its user events.
namespace ActorAlarm {
enum : int {
  weapon_ready = 1,
  next_letter = 2,
  arrival = 3,  ///< the player's
  ai_tick = 4,
  chase_music = 5,  ///< the player's
  blink = 6,
  start_typing = 7,
  daze_over = 8,
  stun_over = 10,
  hide_health = 11,
};
}  // namespace ActorAlarm

/// Whatever has stats, uses items and speaks: every creature, and ghosts like the Fallen Hero.
/// It is no object type of its own.
class Actor : public rt::Instance {
 public:
  void on_user_event(int number) override;

  /// A stat with the bonuses of worn items. Armour is at least 1.
  double GS(Stat slot) const {
    const double sum = Estat[slot] + armour_stats[slot];
    return slot == Stat::armour ? std::max(sum, 1.0) : sum;
  }

  Stats Estat;
  StatNumbers armour_stats{};
  DeltaAlarms Dalarm = Delta_Alarm_Init();

  bool can_shoot = true;  ///< the held item may be used again
  rt::Handle<> M;         ///< the swing, bow or boomerang it made last
  Colour hand_color = Col::white;
  Voice voice;
};

/// `GS` of another actor; 0 when that is gone.
inline double GS_ID(Stat slot, rt::Handle<Actor> who) { return who ? who->GS(slot) : 0; }

}  // namespace mv
