#pragma once

#include "core/game.h"
#include "core/objects.h"
#include "render/reticle.h"
#include "runtime/world/instance.h"

namespace mv {

/// What the floor's controller and the title's share. A derived class calls each of these events
/// first in its own, but `on_draw_gui_end` last.
class controller_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::controller_basic;

  /// Clears `flow().Paused`, which a floor then sets again.
  void on_create() override;
  void on_async(const rt::AsyncEvent& event) override;
  void on_input() override;
  void on_step() override;
  void on_draw_gui_end() override;

 private:
  FloorScope floor_;  ///< first, so that the floor's state is there for every other member
  Reticle reticle;
};

}  // namespace mv
