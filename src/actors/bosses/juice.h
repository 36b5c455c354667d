#pragma once

#include "actors/objects/water.h"

namespace mv {

/// The pool that the plant boss stands in. It dries up when the plant is dead.
class FD_juice : public water {
 public:
  static constexpr rt::ObjectId object = Obj::FD_juice;

  void on_step() override {
    constexpr double fade = 0.01, faintest = 0.05;
    water::on_step();
    if (fading) image_alpha -= fade;
    if (image_alpha < faintest) destroy();
  }

  bool fading = false;
};

}  // namespace mv
