/*
 * Chooses the gamepad in use and answers which pointer tapped, released or rests in a box. The box
 * tests share one search, which takes the lowest matching pointer and, in the dungeon, clears the
 * shared click flag. Some of them also set a floor alarm after a hit. The plain button queries
 * search from the highest pointer down and leave that flag alone.
 */
#include "core/controls.h"

#include "core/camera.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/settings.h"

namespace mv {
namespace {

using rt::input;
using rt::Pointer;

constexpr int all_pointers = rt::Input::pointer_count;
constexpr double stick_dead_zone = 0.05;
// Devices that are no gamepads report far more axes than a pad has.
constexpr int fewest_axes = 2;
constexpr int most_axes_when_found = 10;
constexpr int most_axes_when_scanning = 39;

// Takes the pad on if it is connected and its axis count is plausible. Otherwise no pad is in use
// afterwards, whichever was before. The result is true only when this pad was taken.
bool try_gamepad(int number, int most_axes) {
  const rt::Pad& pad = input().pad(number);
  if (pad.connected() && pad.axis_count() >= fewest_axes && pad.axis_count() <= most_axes) {
    use_gamepad(number, stick_dead_zone);
  } else {
    controls().plug = Controls::no_pad;
    controls().controller_enabled = false;
  }
  return controls().controller_enabled;
}

/// The first of `count` pointers to pass. In the dungeon a hit uses up the step's click.
template <class Test>
std::optional<int> take_tap(int count, Test test) {
  for (int number = 0; number < count; ++number) {
    if (!test(input().pointer(number), number)) continue;
    // Only a hit clears the flag, and the search itself never reads it, so a caller that wants one
    // tap per step has to check can_click.
    if (in_dungeon()) controls().can_click = false;
    return number;
  }
  return std::nullopt;
}

std::optional<int> allow_click_soon(std::optional<int> hit) {
  // This tests whether there is a hit, not its number, so pointer 0 counts. Outside the dungeon
  // the flag was not cleared and no alarm is set.
  if (hit && in_dungeon()) flow().Dalarm[ControllerAlarm::allow_click] = 1;
  return hit;
}

template <class Test>
std::optional<int> last_pointer(Test test) {
  // Counting down makes the highest pointer win when several match.
  for (int number = all_pointers - 1; number >= 0; --number) {
    if (test(input().pointer(number))) return number;
  }
  return std::nullopt;
}

}  // namespace

void use_gamepad(int pad, double dead_zone) {
  controls().plug = pad;
  controls().controller_enabled = true;
  input().set_dead_zone(pad, dead_zone);
}

void gamepad_device_get_state(int pad) { try_gamepad(pad, most_axes_when_found); }

void gamepad_get_state() {
  for (int pad = 0; pad < rt::Input::pad_count; ++pad) {
    // Stopping at the first success matters: a later pad that failed would clear the choice again.
    // If all fail, the last failure has left no pad in use.
    if (try_gamepad(pad, most_axes_when_scanning)) return;
  }
}

bool gamepad_button_check_anypressed(int pad) { return input().pad(pad).any_pressed(); }

std::optional<int> tap_box(const Rect& box) {
  // Off touch screens only pointer 0 is tested.
  const int count = settings().os_base == Platform::touch ? 2 : 1;
  return allow_click_soon(take_tap(count, [&](const Pointer& pointer, int number) {
    return pointer.pressed() && box.surrounds(dmouse(number));
  }));
}

std::optional<int> tap_box_release(const Rect& box) {
  return allow_click_soon(take_tap(all_pointers, [&](const Pointer& pointer, int number) {
    return pointer.released() && box.surrounds(dmouse(number));
  }));
}

std::optional<int> tap_release() {
  return allow_click_soon(
      take_tap(all_pointers, [](const Pointer& pointer, int) { return pointer.released(); }));
}

// Unlike tap_box, this tests every pointer on each platform, reads the pointer's own room position
// and sets no alarm.
std::optional<int> tap_box_reg(const Rect& box) {
  return take_tap(all_pointers, [&](const Pointer& pointer, int) {
    return pointer.pressed() && box.surrounds(pointer.room_position());
  });
}

std::optional<int> tap_box_gui(const Rect& box) {
  return take_tap(all_pointers, [&](const Pointer& pointer, int) {
    return pointer.pressed() && box.surrounds(pointer.gui_position());
  });
}

// No press is needed for a hit, so in the dungeon merely resting in the box clears can_click.
std::optional<int> hold_box(const Rect& box) {
  return take_tap(all_pointers, [&](const Pointer& pointer, int) {
    return box.surrounds(pointer.room_position());
  });
}

// Does not go through take_tap, so asking has no effect on clicks.
bool range_box(const Rect& box) {
  return box.contains(input().pointer(0).gui_position()) ||
         box.contains(input().pointer(1).gui_position());
}

bool any_device_mouse_check_button(rt::MouseButton button) {
  return device_mouse_check_button_any(button).has_value();
}

std::optional<int> device_mouse_check_button_any(rt::MouseButton button) {
  return last_pointer([&](const Pointer& pointer) { return pointer.held(button); });
}

std::optional<int> device_mouse_check_button_anypress(rt::MouseButton button) {
  return last_pointer([&](const Pointer& pointer) { return pointer.pressed(button); });
}

void map_keys_init() {
  using rt::Key;
  input().map_key(Key::a, Key::left);
  input().map_key(Key::d, Key::right);
  input().map_key(Key::w, Key::up);
  input().map_key(Key::s, Key::down);
  input().map_key(Key::e, Key::shift);
}

}  // namespace mv
