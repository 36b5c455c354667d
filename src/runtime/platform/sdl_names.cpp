/*
 * Turns SDL's key codes and pad numbers, and the names SDL has for them, into the engine's own
 * values. Key codes are looked up in a table of runs; pad numbers are checked for range and cast.
 * The functions that take names ask SDL for the number and then mostly share the same path.
 */
#include "runtime/platform/sdl_names.h"

#include <string>

namespace rt {
namespace {

/// Keys that follow each other in SDL's numbering and in ours.
struct KeyRun {
  SDL_Keycode first;
  Key key;
  int count = 1;
};

// A run is right only while both numberings go on in step. SDL puts keypad 0 after keypad 9, so it
// has an entry of its own. Left and right modifiers share one key, as do the two enter keys.
constexpr KeyRun key_runs[] = {
    {SDLK_a, Key::a, 26},
    {SDLK_0, Key::digit_0, 10},
    {SDLK_F1, Key::f1, 12},
    {SDLK_KP_1, Key::numpad_1, 9},
    {SDLK_KP_0, Key::numpad_0},
    {SDLK_KP_MULTIPLY, Key::numpad_multiply},
    {SDLK_KP_PLUS, Key::numpad_add},
    {SDLK_KP_MINUS, Key::numpad_subtract},
    {SDLK_KP_PERIOD, Key::numpad_decimal},
    {SDLK_KP_DIVIDE, Key::numpad_divide},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_RETURN, Key::enter},
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_TAB, Key::tab},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::control},
    {SDLK_RCTRL, Key::control},
    {SDLK_LALT, Key::alt},
    {SDLK_RALT, Key::alt},
    {SDLK_PAUSE, Key::pause},
    {SDLK_ESCAPE, Key::escape},
    {SDLK_SPACE, Key::space},
    {SDLK_PAGEUP, Key::page_up},
    {SDLK_PAGEDOWN, Key::page_down},
    {SDLK_END, Key::end},
    {SDLK_HOME, Key::home},
    {SDLK_LEFT, Key::left},
    {SDLK_UP, Key::up},
    {SDLK_RIGHT, Key::right},
    {SDLK_DOWN, Key::down},
    {SDLK_INSERT, Key::insert},
    {SDLK_DELETE, Key::del},
};

// Pad buttons and axes are numbered as SDL numbers them.
static_assert(static_cast<int>(PadButton::right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
// pad_axis_of takes this count as its limit, so a mismatch would let in or shut out the wrong
// axes.
static_assert(pad_axis_kinds == SDL_CONTROLLER_AXIS_MAX);

}  // namespace

namespace platform {

Key key_of(SDL_Keycode code) {
  for (const KeyRun& run : key_runs) {
    if (code >= run.first && code < run.first + run.count) {
      // SDLK_c lies 2 after SDLK_a, so it becomes the key 2 after Key::a.
      return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
    }
  }
  return Key::other;
}

std::optional<PadButton> pad_button_of(int sdl_button) {
  // Buttons that SDL numbers after the right of the directional pad are refused, as is the -1 it
  // gives for an unknown name.
  if (sdl_button < 0 || sdl_button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return std::nullopt;
  return static_cast<PadButton>(sdl_button);
}

std::optional<PadAxis> pad_axis_of(int sdl_axis) {
  // Also catches the -1 that SDL gives for an invalid axis.
  if (sdl_axis < 0 || sdl_axis >= pad_axis_kinds) return std::nullopt;
  return static_cast<PadAxis>(sdl_axis);
}

}  // namespace platform

std::optional<Key> key_named(std::string_view name) {
  // SDL knows the code of a key with a long name only once its video is running.
  const std::string text(name);
  const SDL_Scancode place = SDL_GetScancodeFromName(text.c_str());
  switch (place) {
    case SDL_SCANCODE_UNKNOWN: return std::nullopt;
    // These keys have characters for key codes, which the conversion from a scancode at the end
    // does not yield, so they are named one by one.
    case SDL_SCANCODE_RETURN: return Key::enter;
    case SDL_SCANCODE_ESCAPE: return Key::escape;
    case SDL_SCANCODE_BACKSPACE: return Key::backspace;
    case SDL_SCANCODE_TAB: return Key::tab;
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_DELETE: return Key::del;
    default:
      // A single character is its own key code, so "a" gives SDLK_a. A longer name goes by its
      // place: "F5" gives SDLK_F5, 4 after SDLK_F1, and so the key 4 after Key::f1. A key SDL
      // knows but the table lacks becomes Key::other, not an empty result.
      return platform::key_of(text.size() == 1 ? SDL_GetKeyFromName(text.c_str())
                                               : SDL_SCANCODE_TO_KEYCODE(place));
  }
}

std::optional<PadButton> pad_button_named(std::string_view name) {
  return platform::pad_button_of(SDL_GameControllerGetButtonFromString(std::string(name).c_str()));
}

std::optional<PadAxis> pad_axis_named(std::string_view name) {
  return platform::pad_axis_of(SDL_GameControllerGetAxisFromString(std::string(name).c_str()));
}

}  // namespace rt
