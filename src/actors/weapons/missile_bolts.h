#pragma once

// The bolts that fly.

#include "actors/weapons/bolt.h"

namespace mv {

class magic_bolt : public magic_bolt_basic {
 public:
  static constexpr rt::ObjectId object = Obj::magic_bolt;

  void on_step() override;

 protected:
  void burst() override;
};

/// Bursts on any creature without hurting it.
class confusion_bolt : public magic_bolt_basic {
 public:
  static constexpr rt::ObjectId object = Obj::confusion_bolt;

  void on_step() override;

 protected:
  void on_touch(entity& /*victim*/) override { destroy(); }
  void burst() override;
};

/// Eats the first wall cell in its way, and leaves acid there.
class dissolve_bolt : public magic_bolt_basic {
 public:
  static constexpr rt::ObjectId object = Obj::dissolve_bolt;

  void on_create() override;
  void on_step() override;

 protected:
  void on_wall() override;
  void burst() override;
};

/// Wins its victim over to the caster's side. It homes on `mtarget`.
class possession_bolt : public magic_bolt_basic {
 public:
  static constexpr rt::ObjectId object = Obj::possession_bolt;

  void on_step() override;

 protected:
  void on_touch(entity& victim) override;
  void burst() override;
};

/// What the shock bolt and its arcs share. It is no object type of its own.
class LightningBolt : public magic_bolt_basic {
 public:
  void on_create() override;
  void on_alarm(int slot) override;

 protected:
  explicit LightningBolt(int forks) : forks_(forks) {}
  void burst() override;

 private:
  static constexpr int trail_alarm = 0;

  int forks_;  ///< the particles in each length of its trail
};

/// Leaps from a hostile victim to every other in sight of it.
class shock_bolt : public LightningBolt {
 public:
  static constexpr rt::ObjectId object = Obj::shock_bolt;

  shock_bolt() : LightningBolt(2) {}

 protected:
  void on_touch(entity& victim) override;
};

class arc_shock : public LightningBolt {
 public:
  static constexpr rt::ObjectId object = Obj::arc_shock;

  arc_shock() : LightningBolt(1) {}

  Handle<entity> target;  ///< the one creature that it may hit

 protected:
  void on_touch(entity& victim) override;
};

}  // namespace mv
