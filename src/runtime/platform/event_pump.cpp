/*
 * Drains SDL's queue once a poll and turns what the game can use into its own events, with
 * positions scaled from the window to the game's frame. `poll` hands each SDL event to
 * `translate`, which passes it to a helper for its kind; a helper gives nothing for an event that
 * the game is not to see. Pads and fingers keep their slot, and so their number, from plugging in
 * or touching down until they go. The pad last used is remembered between polls, and `rumble`
 * reaches that one alone.
 */
#include "runtime/platform/event_pump.h"

#include <algorithm>

#include "runtime/graphics/graphics.h"
#include "runtime/platform/sdl_names.h"
#include "runtime/platform/window_size.h"

namespace rt::platform {
namespace {

/// A stick pushed this far is not merely drifting.
constexpr double deliberate_push = 0.5;

template <class Slots, class Condition>
std::optional<int> first_slot(const Slots& slots, Condition condition) {
  const auto found = std::find_if(slots.begin(), slots.end(), condition);
  if (found == slots.end()) return std::nullopt;
  return static_cast<int>(found - slots.begin());
}

// The lowest empty slot, or none when all are taken. It serves pads and fingers alike, since an
// empty pointer and an empty optional both test false.
std::optional<int> free_slot(const auto& slots) {
  return first_slot(slots, [](const auto& slot) { return !slot; });
}

std::optional<Event> translate_key(const SDL_KeyboardEvent& event) {
  if (event.repeat) return std::nullopt;
  SDL_Keycode code = event.keysym.sym;
  // On a keyboard without Latin letters, a letter key goes by its place.
  const SDL_Scancode place = event.keysym.scancode;
  // Codes up to SDLK_DELETE are plain ASCII and stay as the layout has them. A Cyrillic letter
  // lies above that, so the key in the place of Q, 16 after A, becomes SDLK_a + 16, which is "q".
  if (code > SDLK_DELETE && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    code = SDLK_a + (place - SDL_SCANCODE_A);
  }
  return KeyEvent{key_of(code), event.state == SDL_PRESSED};
}

std::optional<Event> translate_mouse_button(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  switch (event.button) {
    case SDL_BUTTON_LEFT: return MouseButtonEvent{MouseButton::left, down};
    case SDL_BUTTON_RIGHT: return MouseButtonEvent{MouseButton::right, down};
    case SDL_BUTTON_MIDDLE: return MouseButtonEvent{MouseButton::middle, down};
    default: return std::nullopt;
  }
}

Vec2 point(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

}  // namespace

std::vector<Event> EventPump::poll() {
  std::vector<Event> events;
  SDL_PumpEvents();
  window_size_ = window_size_of(window_);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // A key or mouse press means that the player has put the pad down: rumble stays off until a
    // pad button or a firm push of a stick.
    if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN) pad_in_use_.reset();
    if (event.type == SDL_MOUSEBUTTONDOWN) take_focus();
    if (const std::optional<Event> ours = translate(event)) events.push_back(*ours);
  }
  for (const Event& event : events) {
    if (const auto* focus = std::get_if<FocusEvent>(&event)) focused_ = focus->focused;
  }
  // Compared with the window's real state after the queued focus events are counted, so a change
  // that they already told is not told twice. On the first poll `focused_` may still be empty,
  // which differs from both true and false, so the game is told either way.
  const bool focused = has_focus();
  if (focused_ != focused) {
    events.push_back(FocusEvent{focused});
    focused_ = focused;
  }
  return events;
}

void EventPump::rumble(const Rumble& rumble) {
  if (!pad_in_use_) return;
  // A share must lie from 0 to 1, for the cast does not clamp: 0.5 gives 32767 of 65535.
  const auto strength = [](double share) { return static_cast<Uint16>(share * SDL_MAX_UINT16); };
  SDL_GameControllerRumble(pads_[*pad_in_use_].get(), strength(rumble.heavy),
                           strength(rumble.light), rumble.milliseconds);
}

bool EventPump::has_focus() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void EventPump::take_focus() {
  // Without a window manager nothing gives the keyboard back to a window once another has had it,
  // and the game would wait behind its cover for good. A click on the window is the player's word.
  if (!has_focus()) SDL_SetWindowInputFocus(window_);
}

void EventPump::keep_smallest_size() {
  // The smallest size is only a wish to the window manager, and without one anything goes.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
  int width = 0;
  int height = 0;
  int least_width = 0;
  int least_height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  SDL_GetWindowMinimumSize(window_, &least_width, &least_height);
  // Only the side that is too short grows: 200 by 600 with a least size of 320 by 240 becomes 320
  // by 600.
  if (width < least_width || height < least_height) {
    SDL_SetWindowSize(window_, std::max(width, least_width), std::max(height, least_height));
  }
}

std::optional<Event> EventPump::translate_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      keep_smallest_size();
      // Read again at once, so that pointer events later in the same poll are scaled by the new
      // size.
      window_size_ = window_size_of(window_);
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<Event> EventPump::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return QuitEvent{};
    case SDL_WINDOWEVENT: return translate_window(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate_key(event.key);
    case SDL_MOUSEMOTION: return MouseMoveEvent{in_frame(point(event.motion.x, event.motion.y))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translate_mouse_button(event.button);
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.y};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return translate_finger(event.tfinger);
    case SDL_CONTROLLERDEVICEADDED: return plug_pad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return unplug_pad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return translate_pad_button(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return translate_pad_axis(event.caxis);
    default: return std::nullopt;
  }
}

std::optional<Event> EventPump::translate_finger(const SDL_TouchFingerEvent& event) {
  // Fingers on a trackpad move the mouse instead.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  // A new finger takes a free slot; a moving or lifted one is looked up by its id. A finger that
  // found no slot free is never stored, so its later moves and its lifting are dropped too.
  const std::optional<int> pointer =
      event.type == SDL_FINGERDOWN
          ? free_slot(fingers_)
          : first_slot(fingers_, [&event](const auto& finger) { return finger == event.fingerId; });
  if (!pointer) return std::nullopt;

  TouchEvent touch{*pointer, in_frame(Vec2{event.x, event.y} * window_size_)};
  if (event.type == SDL_FINGERDOWN) {
    fingers_[*pointer] = event.fingerId;
  } else if (event.type == SDL_FINGERUP) {
    fingers_[*pointer].reset();
    touch.phase = TouchEvent::Phase::up;
  } else {
    touch.phase = TouchEvent::Phase::move;
  }
  return touch;
}

std::optional<Event> EventPump::translate_pad_button(const SDL_ControllerButtonEvent& event) {
  const std::optional<int> pad = pad_number(event.which);
  const std::optional<PadButton> button = pad_button_of(event.button);
  if (!pad || !button) return std::nullopt;
  pad_in_use_ = pad;
  return PadButtonEvent{*pad, *button, event.state == SDL_PRESSED};
}

std::optional<Event> EventPump::translate_pad_axis(const SDL_ControllerAxisEvent& event) {
  const std::optional<int> pad = pad_number(event.which);
  const std::optional<PadAxis> axis = pad_axis_of(event.axis);
  if (!pad || !axis) return std::nullopt;
  const double value = static_cast<double>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  // Counts from 16384 of 32767 in either direction. A smaller value is still sent to the game but
  // does not make this the pad in use.
  if (std::abs(value) > deliberate_push) pad_in_use_ = pad;
  return PadAxisEvent{*pad, *axis, value};
}

std::optional<Event> EventPump::plug_pad(int device) {
  const std::optional<int> number = free_slot(pads_);
  // SDL names an added pad by its device index, but a removed one by its instance id. The index is
  // turned into an id here, so that a pad already open is not opened again under a second number.
  if (!number || pad_number(SDL_JoystickGetDeviceInstanceID(device))) return std::nullopt;
  SDL_GameController* const pad = SDL_GameControllerOpen(device);
  if (!pad) return std::nullopt;
  pads_[*number].reset(pad);

  int axes = 0;
  for (int axis = 0; axis < pad_axis_kinds; ++axis) {
    axes += SDL_GameControllerHasAxis(pad, static_cast<SDL_GameControllerAxis>(axis));
  }
  return PadPlugEvent{.pad = *number, .axes = axes};
}

std::optional<Event> EventPump::unplug_pad(SDL_JoystickID joystick) {
  const std::optional<int> number = pad_number(joystick);
  if (!number) return std::nullopt;
  pads_[*number].reset();
  // `rumble` uses this number without looking at the slot, so it must not outlast the pad.
  if (pad_in_use_ == number) pad_in_use_.reset();
  return PadPlugEvent{.pad = *number, .connected = false};
}

std::optional<int> EventPump::pad_number(SDL_JoystickID joystick) const {
  return first_slot(pads_, [joystick](const auto& pad) {
    return pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == joystick;
  });
}

// Takes off the corner of the shown picture, then scales by frame over picture. With a 640 by 480
// frame shown 1280 by 960 at (160, 0), the window's (800, 480) becomes (320, 240). Nothing is
// clamped: a point on the bar at x = 100 gives -30.
Vec2 EventPump::in_frame(Vec2 in_window) const {
  const Rect shown = shown_frame(frame_size_, window_size_, frame_fit_of(window_));
  return (in_window - shown.corner()) * frame_size_ / shown.size();
}

}  // namespace rt::platform
