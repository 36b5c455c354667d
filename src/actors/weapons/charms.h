#pragma once

// The spells that do their work from where they are cast.

#include "actors/weapons/bolt.h"
#include "effects/walls.h"
#include "runtime/paths/path.h"

namespace mv {

/// A bolt that never flies. It is no object type of its own.
class Charm : public magic_bolt_basic {
 public:
  void on_step() override {}
  void on_collisions() override {}
};

/// Throws a cloud at the nearest wall ahead, and hides the caster from its pursuers.
class smoke_bolt : public Charm {
 public:
  static constexpr rt::ObjectId object = Obj::smoke_bolt;

 protected:
  void on_cast() override;
};

/// Creatures near it lose sight of whom they chase.
class sight_blocker : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::sight_blocker;

  void on_create() override;
  void on_begin_step() override { Delta_Alarm_Step(*this, Dalarm); }
  void on_user_event(int /*number*/) override { destroy(); }

 private:
  DeltaAlarms Dalarm = Delta_Alarm_Init();
};

/// Carries the caster straight ahead, as far as the next wall.
class blink_bolt : public Charm {
 public:
  static constexpr rt::ObjectId object = Obj::blink_bolt;

 protected:
  void on_cast() override;

 private:
  Vec2 landing_for(const Actor& caster) const;
};

class butterbomb : public Charm {
 public:
  static constexpr rt::ObjectId object = Obj::butterbomb;

 protected:
  void on_cast() override;
};

/// Marks the way to the stairs down for a while.
class destinypather : public Charm {
 public:
  static constexpr rt::ObjectId object = Obj::destinypather;

  void on_step() override;

 protected:
  void on_cast() override;

 private:
  rt::Path way_;
  double expire = 300;  ///< ticks left
};

}  // namespace mv
