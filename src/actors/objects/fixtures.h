#pragma once

// Furniture that only hand-made rooms hold.

#include <array>
#include <string_view>

#include "effects/walls.h"

namespace mv {

/// Opens as the player comes near, and lays its pages over the screen.
class Tutorial_Book : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::Tutorial_Book;
  static constexpr std::array<std::string_view, 2> page = {
      "Control from the left side of the arrows above and below.",
      "Use a weapon by sliding and releasing on the right side. Try moving away from the book."};

  enum class Stage { closed, opening, open, closing };

  void on_create() override { depth = -y; }
  void on_step() override;
  void on_animation_end() override;

  Stage stage = Stage::closed;
};

/// One cell of wall that can be taken away. The tiles show it.
class wall : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::wall;

  void on_destroy() override;
  void on_draw() override {}
};

/// A core of a circuit, which pulses while it is switched on.
class magic_core_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::magic_core_basic;

  void on_create() override { image_speed = 1.0 / 3; }
  void on_draw() override;

  Colour activation_color() const { return activated ? Col::green : Col::red; }

  bool activated = false;
};

/// The Right arrow switches it.
class magic_core : public magic_core_basic {
 public:
  static constexpr rt::ObjectId object = Obj::magic_core;

  void on_create() override;
  void on_input() override;
};

/// A ball to knock about.
class TR_sphere : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::TR_sphere;

  void on_create() override;
  void on_step() override;
  void on_collisions() override;
};

class magic_Barrier : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::magic_Barrier;

  void on_step() override {
    depth = -y - cell_size;
    image_blend = Col::purple;
  }
};

}  // namespace mv
