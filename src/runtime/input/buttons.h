#pragma once

#include <optional>
#include <string_view>

namespace rt {

/// Left and right modifier keys count as one. Letters and digits have their ASCII codes.
// clang-format off
enum class Key : unsigned char {
  backspace = 8, tab = 9, enter = 13, shift = 16, control, alt, pause, escape = 27,
  space = 32, page_up, page_down, end, home, left, up, right, down, insert = 45, del,
  digit_0 = '0', digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
  a = 'A', b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  numpad_0 = 96, numpad_1, numpad_2, numpad_3, numpad_4,
  numpad_5, numpad_6, numpad_7, numpad_8, numpad_9,
  numpad_multiply, numpad_add, numpad_subtract = 109, numpad_decimal, numpad_divide,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  other = 255,  ///< any key without a name here; it still counts as "any key"
};
// clang-format on

/// A finger presses `left`.
enum class MouseButton { left = 1, right, middle };

/// The face buttons by position: `a` is the bottom one, `b` right, `x` left and `y` top.
enum class PadButton {
  a,
  b,
  x,
  y,
  back,
  guide,
  start,
  left_stick,
  right_stick,
  left_bumper,
  right_bumper,
  up,
  down,
  left,
  right,
  left_trigger,
  right_trigger,
};
inline constexpr int pad_button_kinds = static_cast<int>(PadButton::right_trigger) + 1;

/// Sticks run from -1 to 1, right and down being positive; triggers from 0 to 1.
enum class PadAxis { left_x, left_y, right_x, right_y, left_trigger, right_trigger };
inline constexpr int pad_axis_kinds = static_cast<int>(PadAxis::right_trigger) + 1;

/// Look-ups by SDL's names: "W", "Left Ctrl", "Keypad +"; "a", "leftshoulder"; "leftx".
std::optional<Key> key_named(std::string_view name);
std::optional<PadButton> pad_button_named(std::string_view name);
std::optional<PadAxis> pad_axis_named(std::string_view name);

}  // namespace rt
