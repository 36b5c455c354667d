#pragma once

#include <variant>

#include "runtime/input/buttons.h"
#include "runtime/math.h"

// What the platform reports, in terms that a script can use as well. Positions are in pixels of
// the window as the game sees it.

namespace rt {

struct KeyEvent {
  Key key = Key::other;
  bool down = true;
};

struct MouseMoveEvent {
  Vec2 position;
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::left;
  bool down = true;
};

struct WheelEvent {
  int notches = 0;  ///< positive away from the player
};

struct TouchEvent {
  enum class Phase { down, move, up };

  int pointer = 0;
  Vec2 position;
  Phase phase = Phase::down;
};

struct PadPlugEvent {
  int pad = 0;
  bool connected = true;
  int axes = pad_axis_kinds;
  int buttons = pad_button_kinds;
};

struct PadButtonEvent {
  int pad = 0;
  PadButton button = PadButton::a;
  bool down = true;
};

struct PadAxisEvent {
  int pad = 0;
  PadAxis axis = PadAxis::left_x;
  double value = 0;
};

struct FocusEvent {
  bool focused = true;
};

/// The player closed the window, or the system asked the game to end.
struct QuitEvent {};

using Event = std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent,
                           PadPlugEvent, PadButtonEvent, PadAxisEvent, FocusEvent, QuitEvent>;

}  // namespace rt
