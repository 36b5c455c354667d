#pragma once

#include "actors/creatures/actor.h"
#include "core/objects.h"

namespace mv {

class entity;

/// A figure in a scene, not a creature. The GUI pass draws its speech.
class Event_Basic : public Actor {
 public:
  static constexpr rt::ObjectId object = Obj::Event_Basic;
};

/// A ghost that rises when the player comes near, and then waits for a body to possess.
class Fallen_Hero : public Event_Basic {
 public:
  static constexpr rt::ObjectId object = Obj::Fallen_Hero;

  void on_create() override;
  void on_step() override;
  void on_user_event(int number) override;
  void on_animation_end() override;

  rt::Handle<entity> found;  ///< whom its bolt homes on

 private:
  void watch();
  void possess_a_body();

  bool awake_ = false;
};

}  // namespace mv
