#pragma once

#include "actors/creatures/sheets.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// The still black shape that stands in for an enemy while the player goes down the stairs.
class silhouette : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::silhouette;

  void on_create() override {
    image_scale = {sheet_scale, sheet_scale};
    image_blend = Col::black;
    image_speed = 0;
    depth = -y;
  }
};

}  // namespace mv
