/*
 * Turns touch, mouse and gamepad input into selecting hotbar columns, using items and opening the
 * inventory. Touch input spans many steps, so aiming() holds its state: a press records the finger
 * and an origin, and the release turns the drag between them into an aim. Selections go through
 * offhand_press(), and uses through use_slot() or the player's wrapper round it.
 */
#include "actors/player/commands.h"

#include "actors/inventory/bag.h"
#include "actors/player/aiming.h"
#include "actors/player/player.h"
#include "actors/weapons/use_slot.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/floor_flow.h"
#include "core/settings.h"
#include "core/sound.h"
#include "runtime/host/host.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

using rt::PadButton;

constexpr int quick_slots = 4;
constexpr int firing_fingers = 2;
constexpr double least_drag = 1;  // window pixels
constexpr double resting_stick = 0.1;
constexpr int select_haptic = 2;

/// The face buttons, by quick slot.
constexpr std::array<PadButton, quick_slots> slot_buttons = {PadButton::x, PadButton::y,
                                                             PadButton::a, PadButton::b};

Rect view_area() { return rt::world().view().area(); }

Rect inventory_corner() {
  constexpr Rect from_top_right{-16, -8, 8, 16};
  return from_top_right.moved({view_area().right, view_area().top});
}

// Slot 0 spans 68 to 53 units left of the view's right edge; slot 3, moved by 3 * 17, spans 17 to
// 2.
Rect quick_slot_box(int slot) {
  constexpr Rect first_from_bottom_right{-68, -20, -53, 0};
  constexpr double pitch = 17;
  return first_from_bottom_right.moved({view_area().right + slot * pitch, view_area().bottom});
}

constexpr int column_of(int slot) { return Bag::first_hotbar_column + slot; }

Vec2 pointer_at(int number) { return rt::input().pointer(number).gui_position(); }

void end_drag() {
  aiming().rside.reset();
  aiming().drag_click.reset();
}

// Sets drag_click and rside together, because release_quick_slot() dereferences both. The drag's
// origin is one fixed HUD point, whichever box was pressed.
void grab_quick_slot() {
  constexpr Vec2 drag_origin{view_width - 42.5, view_height - 35};  // HUD units
  for (int slot = 0; slot < quick_slots; ++slot) {
    const std::optional<int> pointer = tap_box(quick_slot_box(slot));
    if (!pointer) continue;
    aiming().drag_click = slot;
    aiming().rside = pointer;
    aiming().fire_origin[*pointer] = drag_origin * display().hud_unit();
  }
}

/// Let go in its box it is selected; let go elsewhere it is used.
void release_quick_slot(player& self) {
  Aiming& sticks = aiming();
  const int slot = *sticks.drag_click;
  const int pointer = *sticks.rside;
  // Lifting the thumb that walks must not fire it.
  if (rt::input().pointer(pointer).held()) return;

  // Slot and pointer were copied above because this clears them. A release outside the view
  // matches neither branch, so the drag just ends.
  end_drag();
  if (tap_box_release(quick_slot_box(slot))) {
    offhand_press(column_of(slot));
  } else if (tap_box_release(view_area())) {
    sticks.last_dir = rt::direction_to(sticks.fire_origin[pointer], pointer_at(pointer));
    use_slot(self, sticks.last_dir, hotbar_item(column_of(slot)));
  }
}

// The aim runs from the window's centre to the pointer. A press that has just grabbed a quick slot
// does not also use the held item.
void aim_with_mouse(player& self) {
  const double aim = rt::direction_to(display().size() / 2, pointer_at(0));
  aiming().AIM = aim;
  if (rt::input().mouse().pressed() && !aiming().drag_click) self.player_use_slot(aim);
}

void grab_fire_stick() {
  for (int finger = 0; finger < firing_fingers; ++finger) {
    // Only a new press in the right half of the window takes the fire stick.
    if (!rt::input().pointer(finger).pressed() || pointer_at(finger).x < display().dw / 2) continue;
    aiming().rside = finger;
    aiming().fire_origin[finger] = pointer_at(finger);
  }
}

void aim_with_finger(player& self) {
  Aiming& sticks = aiming();
  // Taken during a drag, the stick would aim the dragged slot with the wrong finger, or drop it.
  if (!sticks.drag_click) grab_fire_stick();
  if (!sticks.rside) return sticks.AIM.reset();

  const int finger = *sticks.rside;
  const Vec2 drag = pointer_at(finger) - sticks.fire_origin[finger];
  // A drag of one pixel or less has no reliable direction, so it counts as a tap and repeats the
  // last one.
  const double aim = rt::length(drag) > least_drag ? rt::direction_to({}, drag) : sticks.last_dir;
  sticks.AIM = aim;
  // Up to here only the guide is updated. The item is used on release, and a dragged slot leaves
  // its release to release_quick_slot().
  if (sticks.drag_click || rt::input().pointer(finger).held()) return;
  sticks.last_dir = aim;
  sticks.rside.reset();
  self.player_use_slot(aim);
}

}  // namespace

// The quick slots are tried before aiming, so that both aim functions can see drag_click and leave
// that press alone. An open inventory cancels a drag in progress.
void Touchscreen_Input(player& self) {
  if (tap_box(inventory_corner())) return open_inventory();
  if (flow().inventory_enabled) return end_drag();

  grab_quick_slot();
  if (settings().os_base == Platform::desktop) aim_with_mouse(self);
  if (settings().os_base == Platform::touch) aim_with_finger(self);
  if (aiming().drag_click) release_quick_slot(self);
}

void Gamepad_Input(player& self) {
  const rt::Pad& pad = controls().pad();
  if (pad.pressed(PadButton::start)) open_inventory();

  const bool fire = pad.pressed(PadButton::right_trigger) || pad.pressed(PadButton::right_bumper);
  // A stick at rest gives no usable direction, so a trigger press without a tilt does nothing.
  if (fire && rt::length(pad.right_stick()) > resting_stick) {
    self.player_use_slot(rt::direction_to({}, pad.right_stick()));
  }

  for (int slot = 0; slot < quick_slots; ++slot) {
    if (pad.pressed(slot_buttons[slot])) offhand_press(column_of(slot));
  }
  // This is a reference, so the last line of the function corrects the stored column itself,
  // whatever offhand_press() did with it.
  int& offhand = character().offhand;
  const auto wrapped = [](int column) {
    if (column < Bag::first_hotbar_column) return Bag::last_hotbar_column;
    return column > Bag::last_hotbar_column ? Bag::first_hotbar_column : column;
  };
  // Steps left and wraps from the first column to the last. An empty column is refused by
  // offhand_press(), so the selection then stays where it is.
  if (pad.pressed(PadButton::left_bumper)) offhand_press(wrapped(offhand - 1));
  offhand = wrapped(offhand);
}

ItemKey hotbar_item(int column) { return Inventory()[Bag::hotbar(column)].stack.key; }

void offhand_press(int column) {
  // Choosing the current column or an empty one ends here, without sound or haptics.
  if (column == character().offhand || !hotbar_item(column)) return;
  character().offhand = column;
  launcher_set(hotbar_item(column));
  Saudio_play_sound(Snd::hotbar_select_snd);
  rt::host().play_haptic(select_haptic);
}

void launcher_set(ItemKey item) {
  const bool is_bow = item.definition() == Spr::Sturdy_Bow_spr;
  aiming().launcher_index = is_bow ? AimGuide::bow : AimGuide::pointer;
  Define_Onhand();
}

}  // namespace mv
