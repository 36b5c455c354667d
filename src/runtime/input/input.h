#pragma once

#include <array>
#include <map>

#include "runtime/input/buttons.h"
#include "runtime/input/events.h"
#include "runtime/math.h"

namespace rt {

/// A key or button. Presses and releases are latched, so a tap within one frame shows as both.
struct ButtonState {
  bool held = false;
  bool pressed = false;
  bool released = false;

  void set(bool down);
  void forget_changes() { pressed = released = false; }
};

/// The mouse or a finger.
class Pointer {
 public:
  bool held(MouseButton button = MouseButton::left) const { return state(button).held; }
  bool pressed(MouseButton button = MouseButton::left) const { return state(button).pressed; }
  bool released(MouseButton button = MouseButton::left) const { return state(button).released; }

  /// In window pixels. A lifted finger stays where it was last.
  Vec2 gui_position() const { return position_; }
  /// The same point seen through the room's view.
  Vec2 room_position() const;

 private:
  friend class Input;

  const ButtonState& state(MouseButton button) const { return buttons_[index(button)]; }
  ButtonState& state(MouseButton button) { return buttons_[index(button)]; }
  static int index(MouseButton button) { return static_cast<int>(button) - 1; }

  Vec2 position_;
  std::array<ButtonState, 3> buttons_;
};

/// A gamepad. One that is not connected rests.
class Pad {
 public:
  bool connected() const { return connected_; }
  int axis_count() const { return axis_count_; }
  int button_count() const { return button_count_; }

  bool held(PadButton button) const { return state(button).held; }
  bool pressed(PadButton button) const { return state(button).pressed; }
  bool released(PadButton button) const { return state(button).released; }
  bool any_pressed() const;

  /// 0 inside the dead zone, and rising from there to the full range.
  double axis(PadAxis axis) const;
  Vec2 left_stick() const { return {axis(PadAxis::left_x), axis(PadAxis::left_y)}; }
  Vec2 right_stick() const { return {axis(PadAxis::right_x), axis(PadAxis::right_y)}; }
  double dead_zone() const { return dead_zone_; }

 private:
  friend class Input;

  const ButtonState& state(PadButton button) const { return buttons_[static_cast<int>(button)]; }
  ButtonState& state(PadButton button) { return buttons_[static_cast<int>(button)]; }

  bool connected_ = false;
  int axis_count_ = 0;
  int button_count_ = 0;
  double dead_zone_ = 0.15;
  std::array<double, pad_axis_kinds> axes_{};
  std::array<ButtonState, pad_button_kinds> buttons_;
};

/// Keyboard, pointers and pads as they stand in this frame.
class Input {
 public:
  static constexpr int pointer_count = 5;
  static constexpr int pad_count = 4;

  bool held(Key key) const { return state(key).held; }
  bool pressed(Key key) const { return state(key).pressed; }
  bool released(Key key) const { return state(key).released; }
  bool any_key_held() const;
  bool any_key_pressed() const;
  bool any_key_released() const;
  /// From now on `key` counts as `acts_as` and no longer as itself.
  void map_key(Key key, Key acts_as);

  /// A number out of range gives a pointer at rest.
  const Pointer& pointer(int number) const;
  const Pointer& mouse() const { return pointers_[0]; }
  /// Notches turned this frame, positive away from the player.
  int wheel() const { return wheel_; }
  bool wheel_up() const { return wheel_ > 0; }
  bool wheel_down() const { return wheel_ < 0; }

  /// A number out of range gives a pad that is not connected.
  const Pad& pad(int number) const;
  void set_dead_zone(int pad, double dead_zone);

  /// Whether the system's own cursor shows over the window.
  bool cursor_visible = true;

  /// Forgets the last frame's presses, releases and wheel.
  void begin_frame();
  /// Takes effect at once. To have an event arrive with the next frame use `Runtime::push`.
  void apply(const Event& event);

 private:
  const ButtonState& state(Key key) const { return keys_[static_cast<int>(key)]; }

  void take(const KeyEvent& event);
  void take(const MouseMoveEvent& event);
  void take(const MouseButtonEvent& event);
  void take(const WheelEvent& event);
  void take(const TouchEvent& event);
  void take(const PadPlugEvent& event);
  void take(const PadButtonEvent& event);
  void take(const PadAxisEvent& event);
  void take(const FocusEvent& event);
  void take(const QuitEvent& /*event*/) {}

  std::array<ButtonState, static_cast<int>(Key::other) + 1> keys_;
  std::map<Key, Key> key_map_;
  std::array<Pointer, pointer_count> pointers_;
  std::array<Pad, pad_count> pads_;
  int wheel_ = 0;
};

/// The running game's input.
Input& input();

}  // namespace rt
