#pragma once

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// One cell of a pool. The water layer draws it, with what it mirrors.
class water : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::water;
  static constexpr int no_border = 15;

  void on_draw() override {}

  int border = no_border;  ///< the frame of `pool_edge_spr` that cuts its open sides away
};

}  // namespace mv
