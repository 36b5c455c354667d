#pragma once

#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// One cell of a pool, of any kind. The water layer draws it, with what it mirrors.
class water : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::water;
  static constexpr int no_border = 15;

  void on_create() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_draw() override {}

  int border = no_border;  ///< the frame of `pool_edge_spr` that cuts its open sides away

 private:
  int get_border() const;
};

}  // namespace mv
