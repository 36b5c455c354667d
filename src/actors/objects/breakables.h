#pragma once

#include "asset_numbers.h"
#include "core/timing.h"
#include "effects/particle_types.h"
#include "effects/walls.h"
#include "items/treasure.h"

namespace mv {

/// A prop that strikers sway. The sway adds up and dies down, and too much of it breaks the prop.
class breakable_basic : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::breakable_basic;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_collisions() override;

  /// If it is broken, notes in the floor's edit log that it stays gone. Once only.
  void log_if_broken();

  Cell cell;
  bool shaked = false;  ///< broken

 protected:
  /// Each step once it is broken.
  virtual void fall_apart() {}
  /// Goes in a burst of its debris.
  void shatter();
  /// Shifts it toward a random side of its cell.
  void stand_off_centre();

  double maxshake = 50;  ///< the sway that breaks it, in degrees
  double damage = 15;    ///< a third of the sway that a strike adds
  rt::SoundId psound = Snd::prop_hit_snd;
  Fx ppart = Fx::prop_spark;
  bool lasting_ = true;  ///< false: it is back on the next visit, whatever happens to it

 private:
  void take_strike();

  double maxsway = 0;
  double xswing = 0;  ///< the sway's phase in radians
  double start_angle = 0;
  Handle<> hitlast;  ///< a striker counts once
};

/// For a floor change: logs whatever is broken but has not gone yet, such as a fading chest.
void log_broken_props();

class barrel : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::barrel;

  void on_create() override;

 protected:
  void fall_apart() override { shatter(); }
};

class barricade : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::barricade;

  barricade() { ppart = Fx::splinter; }

 protected:
  void fall_apart() override;
};

class broken_barricade : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::broken_barricade;

  void on_create() override;
  void on_animation_end() override;
};

class tombstone : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::tombstone;

  void on_create() override;

  Carry carry;

 protected:
  void fall_apart() override;
};

class anvil : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::anvil;

  void on_create() override;

 protected:
  void fall_apart() override;
};

class anvil_break : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::anvil_break;

  void on_create() override { image_speed = 0.5; }
  void on_animation_end() override { destroy(); }
};

/// Sways, but never breaks.
class statue_v1 : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::statue_v1;

  statue_v1() {
    maxshake = 200;
    lasting_ = false;
  }
};

/// Bursts in slow motion when it is struck, then explodes or fizzles.
class red_barrel : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::red_barrel;

  void on_create() override;
  void on_destroy() override;
  void on_user_event(int /*number*/) override { fall_apart(); }
  void on_step() override;
  void on_animation_end() override;

  int magnitude = 6;  ///< its blast's radius in cells, and its strength
  bool first = true;  ///< false: another barrel's explosion has taken in its own

 protected:
  void fall_apart() override;

 private:
  static constexpr int fuse_alarm = 0;

  bool bursting() const { return sprite_index == Spr::red_barrel_burst_spr; }
  void go_off() const;

  DeltaAlarms Dalarm = Delta_Alarm_Init();
};

}  // namespace mv
