#pragma once

// Objects that are there only to be seen.

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// The wisp that rises where an enemy dies.
class soul_escape : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::soul_escape;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override { destroy(); }
};

/// A drop that rises and falls, then stains the floor or the water.
class blood_splash : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::blood_splash;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;

 private:
  double rise = 270;  ///< the phase of its flight, in degrees
  double height = 0;
};

/// Drifts toward the player, and shows only in the distortion layer.
class psionic_draw_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::psionic_draw_basic;

  void on_step() override;
  void on_draw() override {}
};

/// For trying out distortions: F1 asks for its colour.
class psionic_sphere : public psionic_draw_basic {
 public:
  static constexpr rt::ObjectId object = Obj::psionic_sphere;

  void on_create() override;
  void on_input() override;
};

class psionic_test : public psionic_draw_basic {
 public:
  static constexpr rt::ObjectId object = Obj::psionic_test;

  void on_create() override;
};

}  // namespace mv
