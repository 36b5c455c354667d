#pragma once

#include "actors/weapons/striker.h"

namespace mv {

/// A spell in flight. It flies straight, lights the dark, and clashes with enemy bolts.
class magic_bolt_basic : public striker_basic {
 public:
  static constexpr rt::ObjectId object = Obj::magic_bolt_basic;

  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_collisions() override;

  double base_speed = -4;  ///< pixels a tick
  rt::SoundId sound_index = rt::SoundId::none;
  double lummy = 1;       ///< the strength of its light
  double glow_index = 0;  ///< that light's phase
  Handle<> mtarget;       ///< whom a homing bolt seeks

 protected:
  /// One frame after creation, when the caster has filled it in. Plays the cast sound.
  virtual void on_cast();
  virtual void on_touch(entity& victim);
  virtual void on_wall() { destroy(); }
  /// What it leaves behind when it ends in play.
  virtual void burst() {}

 private:
  static constexpr int cast_alarm = 11;

  void clash(magic_bolt_basic& other);
  void meet_swing(const striker_basic& swing);
};

/// What a spell does when the mana is short.
void fizzle(const rt::Instance& caster, double direction);

}  // namespace mv
