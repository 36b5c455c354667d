#pragma once

#include "effects/walls.h"

namespace mv {

/// A spectre that flits through walls round the player, whose sanity its touch drains, and after
/// some seconds fades away. It is no creature: nothing can hurt it.
class ghast : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::ghast;

  void on_create() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_draw() override;

 private:
  enum : int { notice_alarm, fade_alarm };

  void notice_player();
  void move_chase_point();

  Vec2 chase_point_;
  bool real_chase = false;  ///< the chase point holds still
  bool fade = false;
};

}  // namespace mv
