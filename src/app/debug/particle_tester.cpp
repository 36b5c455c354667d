/*
 * Keeps a chosen particle system and type, steps through them with the keypad, and sprays the
 * choice while the middle button is held. Each change is reported as a message.
 */
#include "app/debug/particle_tester.h"

#include <fmt/core.h>

#include <array>

#include "core/camera.h"
#include "core/display.h"
#include "core/numbers.h"
#include "effects/messages.h"
#include "runtime/input/input.h"

namespace mv {
namespace {

constexpr Colour report_colour = Col::navy;

}  // namespace

std::string_view get_psys_name(Psys system) {
  // Indexed by `Psys`, so the names must follow its order.
  constexpr std::array<std::string_view, psys_count> names = {
      "psys_above", "psys_below", "psys_glass", "psys_HUD", "psys_surf"};
  return names[system];
}

void ParticleTester::Particle_Debugger() {
  const rt::Input& input = rt::input();
  if (input.pressed(rt::Key::numpad_8)) change_system(1);
  if (input.pressed(rt::Key::numpad_2)) change_system(-1);
  if (input.pressed(rt::Key::numpad_4)) change_type(-1);
  if (input.pressed(rt::Key::numpad_6)) change_type(1);
  // Most numbers hold no type.
  if (input.mouse().held(rt::MouseButton::middle) && PST.contains(current_ptype)) {
    Pburst(current_psystem, nozzle(), current_ptype);
  }
}

void ParticleTester::change_system(int by) {
  // The ends join up: going down from the first system leads to the last.
  current_psystem = static_cast<Psys>(wrap(current_psystem + by, 0, psys_count - 1));
  const std::string_view label = by < 0 ? "Particle System: " : "";
  pop_message(fmt::format("{}{}", label, get_psys_name(current_psystem)), report_colour);
}

void ParticleTester::change_type(int by) {
  // Over every number that the type table has room for; most hold no type.
  const int number = wrap(static_cast<int>(current_ptype + by), 0, static_cast<int>(Fx::count) - 1);
  current_ptype = Fx{number};
  pop_message(fmt::format("Particle ID: {}", number), report_colour);
}

// The position must suit the system that draws it. `psys_HUD` takes GUI coordinates and
// `psys_glass` takes room coordinates scaled by `room_pixel()`: at a scale of 3, the room point
// (40, 20) becomes (120, 60). The others take room coordinates as they are.
Vec2 ParticleTester::nozzle() const {
  if (current_psystem == psys_HUD) return rt::input().mouse().gui_position();
  return current_psystem == psys_glass ? dmouse() * display().room_pixel() : dmouse();
}

}  // namespace mv
