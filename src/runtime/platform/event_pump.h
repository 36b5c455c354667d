#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/host/haptics.h"
#include "runtime/input/input.h"

namespace rt::platform {

/// Turns SDL's events into ours, and gives pads and fingers the lowest free numbers.
class EventPump {
 public:
  /// `frame_size` is the window's size as the game sees it.
  EventPump(SDL_Window* window, Vec2 frame_size) : window_(window), frame_size_(frame_size) {}

  /// Also tells the game whether the window has the keyboard's focus, first thing: a window
  /// that the system opened with the focus is never told that it gained it.
  std::vector<Event> poll();
  /// Only the pad in the player's hands: one left on the desk keeps still.
  void rumble(const Rumble& rumble);

 private:
  struct ClosePad {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };

  bool has_focus() const;
  void take_focus();
  void keep_smallest_size();

  std::optional<Event> translate(const SDL_Event& event);
  std::optional<Event> translate_window(const SDL_WindowEvent& event);
  std::optional<Event> translate_finger(const SDL_TouchFingerEvent& event);
  std::optional<Event> translate_pad_button(const SDL_ControllerButtonEvent& event);
  std::optional<Event> translate_pad_axis(const SDL_ControllerAxisEvent& event);
  std::optional<Event> plug_pad(int device);
  std::optional<Event> unplug_pad(SDL_JoystickID joystick);

  std::optional<int> pad_number(SDL_JoystickID joystick) const;
  Vec2 in_frame(Vec2 in_window) const;

  SDL_Window* window_;
  Vec2 frame_size_;
  Vec2 window_size_;  ///< as the display has it, read once a poll
  std::array<std::unique_ptr<SDL_GameController, ClosePad>, Input::pad_count> pads_;
  std::array<std::optional<SDL_FingerID>, Input::pointer_count> fingers_;
  std::optional<int> pad_in_use_;
  /// What the game was last told; none until the first look at the window.
  std::optional<bool> focused_;
};

}  // namespace rt::platform
