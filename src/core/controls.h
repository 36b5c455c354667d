#pragma once

#include <optional>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/input/input.h"

namespace mv {

struct Controls {
  static constexpr int no_pad = -1;

  int plug = no_pad;  ///< the gamepad in use
  bool controller_enabled = false;
  bool can_click = true;  ///< false for the rest of a step in which a box took a tap

  /// At rest while none is in use.
  const rt::Pad& pad() const { return rt::input().pad(plug); }
};
inline Controls& controls() { return run_state<Controls>(); }

/// Makes a pad the one in use.
void use_gamepad(int pad, double dead_zone);
/// For a pad just found or lost: plays with it if it is there and plausible, else with none.
void gamepad_device_get_state(int pad);
/// Plays with the first plausible pad, or with none.
void gamepad_get_state();
bool gamepad_button_check_anypressed(int pad);

// Each of these gives the lowest pointer that hit. The boxes leave their edges out.

/// A press in a room box, by the mouse or on a touch screen by either of two fingers.
std::optional<int> tap_box(const Rect& box);
/// A release in a room box, by any pointer.
std::optional<int> tap_box_release(const Rect& box);
/// A release anywhere.
std::optional<int> tap_release();
/// A press by any pointer, in a room box and in a window box.
std::optional<int> tap_box_reg(const Rect& box);
std::optional<int> tap_box_gui(const Rect& box);
/// A pointer resting in a room box, pressed or not.
std::optional<int> hold_box(const Rect& box);

/// Whether either of the first two pointers lies in a window box, edges included.
bool range_box(const Rect& box);

bool any_device_mouse_check_button(rt::MouseButton button = rt::MouseButton::left);
/// The highest pointer that holds the button, and that has just pressed it.
std::optional<int> device_mouse_check_button_any(rt::MouseButton button);
std::optional<int> device_mouse_check_button_anypress(rt::MouseButton button);

/// Makes W, A, S, D act as the arrows and E as Shift.
void map_keys_init();

}  // namespace mv
