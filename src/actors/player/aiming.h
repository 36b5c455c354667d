#pragma once

// What the controls remember, and the HUD draws: the touch sticks and the aim.

#include <array>
#include <optional>

#include "core/basics.h"
#include "core/game.h"
#include "items/item_key.h"
#include "runtime/input/input.h"

namespace mv {

enum class AimGuide { pointer, bow };

/// Positions are in window pixels; `lside` and `rside` are pointer numbers.
struct Aiming {
  std::optional<double> AIM;  ///< for the aiming guide; a gamepad does not set it
  AimGuide launcher_index = AimGuide::pointer;

  std::optional<int> lside;  ///< the finger on the movement stick
  Vec2 move_origin;          ///< where that finger came down
  double PDist = 0;          ///< the stick's deflection, 0 to 100

  std::optional<int> rside;  ///< the finger on the fire stick, or dragging a quick slot
  std::array<Vec2, rt::Input::pointer_count> fire_origin{};  ///< by pointer
  std::optional<int> drag_click;                             ///< the box being dragged, 0 to 3
  double last_dir = 0;                                       ///< a tap fires this way again
};
inline Aiming& aiming() { return floor_state<Aiming>(); }

/// Chooses the aiming guide for the selected hotbar item, and puts that item in the player's hand.
void launcher_set(ItemKey item);

}  // namespace mv
