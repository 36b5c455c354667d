/*
 * Turns platform events into the state that the game reads during a frame. `apply` sends each
 * event to the `take` for its type, which updates keys, pointers or pads, mostly through
 * `ButtonState::set`. Presses, releases and the wheel build up until `begin_frame` clears them, so
 * it has to run before a frame's events are applied, not after. Held buttons and positions carry
 * over.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <cmath>

#include "runtime/world/world.h"

namespace rt {
namespace {

// A trigger lets go lower than it fires, so that one held half way does not chatter.
constexpr double trigger_press = 0.5;
constexpr double trigger_release = 0.4;

constexpr Pointer resting_pointer;
constexpr Pad absent_pad;

constexpr bool is_pointer(int number) { return number >= 0 && number < Input::pointer_count; }
constexpr bool is_pad(int number) { return number >= 0 && number < Input::pad_count; }

bool any(const auto& buttons, bool ButtonState::*flag) {
  return std::any_of(buttons.begin(), buttons.end(),
                     [flag](const ButtonState& button) { return button.*flag; });
}

void release(auto& buttons) {
  for (ButtonState& button : buttons) button.set(false);
}

void forget_changes(auto& buttons) {
  for (ButtonState& button : buttons) button.forget_changes();
}

}  // namespace

void ButtonState::set(bool down) {
  // A repeated "down" for a held key is no new press. A real change only adds its flag, so down
  // and up within a frame leave both `pressed` and `released` set.
  if (down == held) return;
  held = down;
  (down ? pressed : released) = true;
}

Vec2 Pointer::room_position() const { return world().window_to_room(position_); }

bool Pad::any_pressed() const { return any(buttons_, &ButtonState::pressed); }

double Pad::axis(PadAxis axis) const {
  const double value = axes_[static_cast<int>(axis)];
  // Rescales what lies past the dead zone, so the value does not jump at its edge: with 0.15, a
  // reading of 0.575 gives 0.425 / 0.85 = 0.5. A dead zone of 1 never reaches the division,
  // because stored readings stay within -1 to 1.
  const double beyond = std::abs(value) - dead_zone_;
  return beyond > 0 ? std::copysign(beyond / (1 - dead_zone_), value) : 0;
}

bool Input::any_key_held() const { return any(keys_, &ButtonState::held); }
bool Input::any_key_pressed() const { return any(keys_, &ButtonState::pressed); }
bool Input::any_key_released() const { return any(keys_, &ButtonState::released); }

void Input::map_key(Key key, Key acts_as) {
  take(KeyEvent{key, false});  // or what it stood for would stay held for good
  key_map_[key] = acts_as;
}

const Pointer& Input::pointer(int number) const {
  return is_pointer(number) ? pointers_[number] : resting_pointer;
}

const Pad& Input::pad(int number) const { return is_pad(number) ? pads_[number] : absent_pad; }

void Input::set_dead_zone(int pad, double dead_zone) {
  if (is_pad(pad)) pads_[pad].dead_zone_ = std::clamp(dead_zone, 0.0, 1.0);
}

void Input::begin_frame() {
  forget_changes(keys_);
  for (Pointer& pointer : pointers_) forget_changes(pointer.buttons_);
  for (Pad& pad : pads_) forget_changes(pad.buttons_);
  wheel_ = 0;
}

void Input::apply(const Event& event) {
  std::visit([this](const auto& happened) { take(happened); }, event);
}

void Input::take(const KeyEvent& event) {
  // Mapping is a single step: with A mapped to B and B to C, pressing A gives B.
  const auto mapped = key_map_.find(event.key);
  const Key key = mapped == key_map_.end() ? event.key : mapped->second;
  keys_[static_cast<int>(key)].set(event.down);
}

// The mouse shares pointer 0 with the finger of that number.
void Input::take(const MouseMoveEvent& event) { pointers_[0].position_ = event.position; }

void Input::take(const MouseButtonEvent& event) {
  pointers_[0].state(event.button).set(event.down);
}

void Input::take(const WheelEvent& event) { wheel_ += event.notches; }

void Input::take(const TouchEvent& event) {
  if (!is_pointer(event.pointer)) return;
  Pointer& finger = pointers_[event.pointer];
  finger.position_ = event.position;
  if (event.phase == TouchEvent::Phase::move) return;
  finger.state(MouseButton::left).set(event.phase == TouchEvent::Phase::down);
}

void Input::take(const PadPlugEvent& event) {
  if (!is_pad(event.pad)) return;
  Pad& pad = pads_[event.pad];
  pad.connected_ = event.connected;
  pad.axis_count_ = event.connected ? event.axes : 0;
  pad.button_count_ = event.connected ? event.buttons : 0;
  // Both plugging and unplugging start from rest, and buttons still held show as released in this
  // frame. The dead zone is kept.
  pad.axes_ = {};
  release(pad.buttons_);
}

void Input::take(const PadButtonEvent& event) {
  // This also checks the range, since a number outside it yields `absent_pad`, which is never
  // connected.
  if (pad(event.pad).connected()) pads_[event.pad].state(event.button).set(event.down);
}

void Input::take(const PadAxisEvent& event) {
  if (!pad(event.pad).connected()) return;
  Pad& pad = pads_[event.pad];
  pad.axes_[static_cast<int>(event.axis)] = std::clamp(event.value, -1.0, 1.0);

  const auto pull = [&event](ButtonState& trigger) {
    // At 0.45 a held trigger stays held, but one at rest does not fire.
    trigger.set(event.value >= (trigger.held ? trigger_release : trigger_press));
  };
  if (event.axis == PadAxis::left_trigger) pull(pad.state(PadButton::left_trigger));
  if (event.axis == PadAxis::right_trigger) pull(pad.state(PadButton::right_trigger));
}

void Input::take(const FocusEvent& event) {
  if (event.focused) return;
  // The releases will go to another window.
  release(keys_);
  for (Pointer& pointer : pointers_) release(pointer.buttons_);
}

}  // namespace rt
