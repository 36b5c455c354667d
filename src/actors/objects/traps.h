#pragma once

// The floor's standing dangers. All of them strike as the world, whoever walks in.

#include "actors/creatures/damage_carrier.h"
#include "core/objects.h"
#include "effects/walls.h"

namespace mv {

/// The unseen block that spikes stand on.
class solid_block : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::solid_block;

  void on_draw() override {}
};

class spikey : public rt::Instance, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::spikey;

  void on_create() override;
  void on_collisions() override;

  Handle<solid_block> block;
};

/// Carries spikes about, bouncing off whatever is solid, until a pit takes it.
class spikey_bounce : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::spikey_bounce;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override {}

 private:
  void sink();

  Handle<spikey> spikes_;
};

/// A pressure plate that drops a bomb on itself.
class trap : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::trap;

  void on_create() override;
  void on_user_event(int /*number*/) override { engaged = false; }
  void on_step() override;

  bool engaged = false;

 private:
  static constexpr int rearm_alarm = 0;

  void spring();

  DeltaAlarms Dalarm = Delta_Alarm_Init();
};

/// Snaps shut on whatever steps in, then opens again by itself.
class bear_trap : public rt::Instance, public damage_carrier {
 public:
  static constexpr rt::ObjectId object = Obj::bear_trap;

  void on_create() override;
  void on_alarm(int /*slot*/) override { image_index = open_frame; }
  void on_collisions() override;

  bool is_open() const { return image_index == open_frame; }

 private:
  static constexpr int open_frame = 0;
  static constexpr int shut_frame = 1;
  static constexpr int delay = 195;  // frames, so it reopens while the game is paused too

  void shut();
};

}  // namespace mv
