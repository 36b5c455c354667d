#pragma once

#include "actors/creatures/actor.h"
#include "items/faction.h"
#include "items/item_key.h"

namespace mv {

class entity;

/// Who answers for a damage carrier: an actor, which may be gone by now, or nobody in particular.
class Owner {
 public:
  Owner(const Actor& actor) : kind_(Kind::actor), actor_(actor) {}
  Owner(rt::Handle<Actor> actor) : kind_(Kind::actor), actor_(actor) {}

  /// Traps, bombs and fire.
  static Owner world() { return Owner(Kind::world); }
  /// Its hits count as landed, and do nothing.
  static Owner harmless() { return Owner(Kind::harmless); }
  /// Like an owner that is gone: it lands nothing.
  static Owner nobody() { return Owner(Kind::actor); }

  bool is_world() const { return kind_ == Kind::world; }
  bool is_harmless() const { return kind_ == Kind::harmless; }
  bool is(const rt::Instance& instance) const { return actor_ == instance; }
  bool is_player() const;

  /// These two are null when it is gone, or never was one.
  Actor* actor() const { return actor_.get(); }
  entity* creature() const;

 private:
  enum class Kind { actor, world, harmless };
  explicit Owner(Kind kind) : kind_(kind) {}

  Kind kind_;
  rt::Handle<Actor> actor_;
};

/// What anything that hurts creatures carries. Mix it in beside the instance's base class:
///
///     class bear_trap : public rt::Instance, public damage_carrier
///     for (entity& victim : rt::touching<entity>(*this)) Deal_Damage(*this, victim);
struct damage_carrier {
  double damage = 10;  ///< before armour
  Owner M = Owner::world();
  double mdir = 0;  ///< for the carrier's own drawing
  double knockback = 1;
  double stun = 15;  ///< ticks
  Faction faction = Factions::neutral;
  bool cutpurse = false;   ///< a hit knocks coins out
  bool flammable = false;  ///< a hit sets the victim burning
  ItemKey map_index;       ///< the weapon that made it

  /// Back to the defaults, which a new carrier has already.
  void Deal_Damage_Init() { *this = damage_carrier(); }
  void define_local_deal_damage() { Deal_Damage_Init(); }
};

/// `source` gives the hit its place and direction. False when the hit is refused: the victim is the
/// owner, a friend or still stunned, or the owner is gone.
bool Deal_Damage(const rt::Instance& source, const damage_carrier& carrier, entity& victim);

template <class Carrier>
bool Deal_Damage(const Carrier& carrier, entity& victim) {
  return Deal_Damage(carrier, carrier, victim);
}

/// The player's damage multiplier for a streak of hits.
constexpr double Calculate_Combo(int combo) { return std::min(1 + 0.1 * combo, 2.0); }

/// Stains the floor with `least` to `most` drops.
void blood_burst(Vec2 at, int least, int most, Colour colour, double direction, double knockback);

}  // namespace mv
