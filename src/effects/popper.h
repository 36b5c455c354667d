#pragma once

#include <string>

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

enum class PopStyle { damage, item, heal, hidden, combo, sanity_loss, notice };

/// A short text that floats over a point of the floor, then fades.
class popper : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::popper;
  /// It fades once `nalarm` is below this.
  static constexpr double fade_ticks = 20;

  void on_create() override;
  void on_step() override;
  void on_collisions() override;
  void on_draw() override {}

  /// For the GUI pass.
  void draw_poppers() const;

  std::string text;
  PopStyle style = PopStyle::damage;
  double nalarm = fade_ticks;

 private:
  int index = 0;  ///< steps lived
};

void pop(Vec2 at, std::string text, PopStyle style);
/// Shows the nearest whole number.
void pop(Vec2 at, double number, PopStyle style);

}  // namespace mv
