#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "core/timing.h"

namespace mv {

class entity;

/// A leech from the grass. It clings to the first creature it meets, and poisons it until struck.
class grapple_bug : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::grapple_bug;

  void on_create() override;
  void on_user_event(int number) override;
  void on_step() override;
  void on_collisions() override;

  Handle<entity> host;

 private:
  static constexpr int turn_alarm = 0;

  void crawl();
  void cling(entity& to);
  void squash();

  DeltaAlarms Dalarm = Delta_Alarm_Init();
  double anchored_speed = 0;
  double wiggle = 0;  ///< degrees
};

}  // namespace mv
