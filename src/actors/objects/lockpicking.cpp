/*
 * Runs the lock-picking game as one per-floor state that a step function changes and a draw
 * function reads. start_picking stores a door handle, and that handle alone says whether a game is
 * open. Each step then closes the game if the door is gone, unlocked or given up on. Otherwise it
 * finds the rightmost unset pin, moves the pick toward the pointer and lets it push that pin, or
 * unlocks the door when no unset pin is left. Lifts and pick positions are kept in window pixels,
 * so the HUD-unit constants go through rows() or column_for() before they are compared.
 */
#include "actors/objects/lockpicking.h"

#include <algorithm>

#include "actors/objects/door.h"
#include "asset_numbers.h"
#include "core/chance.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/settings.h"
#include "core/sound.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

// In HUD units. The panel is the band that holds the lock and the pick's handle.
constexpr double panel_left = 1, panel_height = 52;
constexpr double pin_pitch = 12;

// Lifts.
constexpr double lowest = -2;
constexpr double scrambled = 1.5;
// A pin counts as set from 5 up and is then parked at 6, so it has one unit to lose before a
// jostle drops it.
constexpr double shear_line = 5;
constexpr double highest = 6;
constexpr double grip = 1;  // a pick further above its pin than this has slipped past it

// Where the pick is held: columns for the leftmost pin, and rows.
constexpr double deepest = 128, slot_left = 131, slot_right = 137, withdrawn = 189;
// The lift a pick asks for is level_row minus its row: 7 at the top row, -10 at the bottom. That
// reaches past both ends of a pin's range, so the pick can always get beneath a pin.
constexpr double top_row = 60.5, level_row = 67.5, bottom_row = 77.5;

/// In window pixels.
Rect panel() {
  return Rect::at({panel_left * display().wf, PCD[Gui::lock_panel_y]},
                  display().hud(hud_width, panel_height));
}

double rows(double count) { return count * display().hf; }
double column_for(int pin, double column) { return (column + pin * pin_pitch) * display().wf; }
bool is_set(double lift) { return lift >= rows(shear_line); }

bool gives_up() {
  if (rt::input().any_key_pressed()) return true;
  // A pad or a touch screen has no key to press, and without one the hotbar would stay dead.
  if (controls().pad().any_pressed()) return true;
  if (settings().os_base != Platform::touch) return false;
  const auto press = device_mouse_check_button_anypress(rt::MouseButton::left);
  // A tap on the panel has to be left for moving the pick, so only one outside it ends the game.
  return press && !panel().contains(rt::input().pointer(*press).gui_position());
}

/// The rightmost that is not set.
std::optional<int> current_pin(const Lockpicking& lock) {
  for (int pin = Lockpicking::pins - 1; pin >= 0; --pin) {
    if (!is_set(lock.lockpin[pin])) return pin;
  }
  return std::nullopt;
}

// Covers a quarter of the remaining distance each step, so a fast pointer still moves the pick
// gradually. The left limit depends on the pin: for pin 4 it is 128 + 4 * 12 = 176, which keeps
// the pick from reaching pins further left before their turn.
void follow_pointer(Lockpicking& lock, int pin) {
  constexpr double share = 0.25;  // a step
  const Vec2 held =
      rt::lerp({lock.lockpick_x, lock.lockpick_y}, rt::input().mouse().gui_position(), share);
  lock.lockpick_x = std::clamp(held.x, column_for(pin, deepest), column_for(0, withdrawn));
  lock.lockpick_y = std::clamp(held.y, rows(top_row), rows(bottom_row));
}

// Expects a pin that is not yet set and a lift above its present one. The jostle's bound grows
// with the square of the rise, so half the rise gives a quarter of the bound, and small pushes
// disturb the set pins far less.
void push_pin(Lockpicking& lock, int pin, double lift) {
  constexpr double clumsiness = 0.75;
  const double rise = lift - lock.lockpin[pin];
  for (double& other : lock.lockpin) {
    const bool was_set = is_set(other);
    other = std::clamp(other + drandom(clumsiness * rise * rise), rows(lowest), rows(highest));
    if (was_set && !is_set(other)) Saudio_play_sound(Snd::pin_drop_snd);
  }
  // The loop jostled this pin as well; assigning it afterwards makes the pick's lift the one that
  // counts.
  lock.lockpin[pin] = is_set(lift) ? rows(highest) : lift;
  if (is_set(lift)) Saudio_play_sound(Snd::pin_set_snd);
}

// Right of the slot the pick moves freely. Inside it, a rise of up to one unit pushes the pin,
// while a larger one throws the pick back to the slot's right edge and leaves the pin alone.
// Nothing lowers the pin when the pick goes down, so it can be raised in several small pushes.
void work_pin(Lockpicking& lock, int pin) {
  if (lock.lockpick_x >= column_for(pin, slot_right)) return;
  const double lift = rows(level_row) - lock.lockpick_y;
  const double rise = lift - lock.lockpin[pin];
  if (rise > rows(grip)) {
    lock.lockpick_x = column_for(pin, slot_right);
  } else if (rise > 0 && lock.lockpick_x > column_for(pin, slot_left)) {
    push_pin(lock, pin, lift);
  }
}

// Takes the lift in HUD units. The second piece keeps its lower edge at row 55.5 while its top
// follows the lift: at 3 it is 8 high from row 47.5, at -1 it is 4 high from row 51.5. The first
// piece loses its top rows as it rises, so it never shows above its resting row.
void draw_pin(int pin, double lift) {
  constexpr Vec2 first_pin{18, 50.5};
  constexpr double width = 6, length = 15;
  const Vec2 unit = display().hud_unit();
  const Vec2 rest = first_pin + Vec2{pin * pin_pitch, 0};
  const double hidden = std::max(lift, 0.0);
  rt::gfx().draw_sprite_part(Spr::lock_pin_spr, {0, hidden, width, length},
                             (rest + Vec2{0, hidden - lift}) * unit, {.frame = 0, .scale = unit});
  rt::gfx().draw_sprite_part(Spr::lock_pin_spr, {0, 0, width, lift + shear_line},
                             (rest - Vec2{0, lift}) * unit, {.frame = 1, .scale = unit});
}

}  // namespace

void Lockpicking_Init() {
  lockpicking() = {};
  Lock_Reset();
}

// Leaves the pick where it was; the clamp in follow_pointer brings it into range on the next
// game's first step.
void Lock_Reset() {
  for (double& lift : lockpicking().lockpin) lift = rows(drandom(scrambled));
  lockpicking().lock_id.reset();
}

void start_picking(const door& locked) {
  if (picking_a_lock()) return;
  // The pins were already scrambled when the last game closed or the floor was set up, so the
  // handle is all that opening needs.
  lockpicking().lock_id = locked;
  Saudio_play_sound(Snd::lockpick_start_snd);
}

void Lockpicking_Step() {
  if (!picking_a_lock()) return;
  Lockpicking& lock = lockpicking();
  // A lock that is gone or open leaves nothing to pick, and the game would keep the hotbar dead.
  if (!lock.lock_id || !lock.lock_id->locked) return Lock_Reset();
  if (gives_up()) {
    Saudio_play_sound(Snd::lockpick_give_up_snd);
    return Lock_Reset();
  }

  // The pin is looked up before it is worked, so the door opens on the step after the last pin
  // sets.
  if (const std::optional<int> pin = current_pin(lock)) {
    follow_pointer(lock, *pin);
    work_pin(lock, *pin);
  } else {
    Saudio_play_sound(Snd::unlock_snd);
    // This must come before the reset, which empties the handle to the door.
    lock.lock_id->locked = false;
    Lock_Reset();
  }
}

void Draw_Lockpicking() {
  if (!picking_a_lock()) return;
  const Lockpicking& lock = lockpicking();
  const Vec2 unit = display().hud_unit();
  rt::gfx().draw_sprite(Spr::lock_spr, panel().corner(), {.frame = 0, .scale = unit});
  for (int pin = 0; pin < Lockpicking::pins; ++pin) draw_pin(pin, lock.lockpin[pin] / unit.y);
  rt::gfx().draw_sprite(Spr::lock_pick_spr, {lock.lockpick_x, lock.lockpick_y}, {.scale = unit});
  // The second frame goes on last, so it covers the pins and the pick where they overlap.
  rt::gfx().draw_sprite(Spr::lock_spr, panel().corner(), {.frame = 1, .scale = unit});
}

}  // namespace mv
