#pragma once

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// Lays the fog of war and the cover of hidden rooms over the world. One a floor.
class overlay_controller : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::overlay_controller;

  void on_create() override;
  void on_draw() override;
};

/// Blacks out every cell that is not painted on the minimap.
void Overlay_Tiles_New();

}  // namespace mv
