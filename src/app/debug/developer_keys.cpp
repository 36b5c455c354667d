/*
 * Maps keys to debugging actions through a table of plain functions, which `read_developer_keys`
 * goes through at each call. The actions change shared state directly: the time scale, the view,
 * the HUD flags, item records and the floor's instances.
 */
#include "app/debug/developer_keys.h"

#include <fmt/format.h>

#include "actors/creatures/entity.h"
#include "actors/objects/floor_items.h"
#include "app/floor_loader.h"
#include "core/camera.h"
#include "core/display.h"
#include "effects/messages.h"
#include "effects/scene.h"
#include "items/inventory.h"
#include "items/scroll_schedule.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

// The view's size is the only record of which state it is in: any size other than `view_size`
// counts as the whole floor, and the next press goes back to the normal view.
void toggle_whole_floor_view() {
  rt::View& view = rt::world().view();
  if (view.size == view_size) {
    view.position = {};
    view.size = rt::world().room().size;
  } else {
    view.size = view_size;
    view_center();
  }
}

// The enchantment goes on the item record that the armour slot's key names, not on the stack in
// the bag.
void make_armour_swift() {
  set_item_info(Inventory()[Bag::armour].stack.key, &item_record::enchantment,
                Enchantment::swift_feet);
}

void have_creatures_say_their_commands() {
  // Indexed by `Command`, so the texts must stay in the order of its values.
  constexpr EnumArray<Command, std::string_view, 4> names{
      {"Do Nothing", "Faction Fighting", "Collect Gold", "Kill"}};
  constexpr SpeechStyle style{.steps = 60, .scale = 0.1, .colour = Col::olive};
  for (const entity& creature : rt::instances_of<entity>()) {
    if (creature.is_player()) continue;
    entity_say(Handle<Actor>(creature), names[creature.mind.command], style);
  }
}

void log_scroll_schedule() {
  for (int number = 0; number < scroll_kinds; ++number) {
    const Scroll kind{number};
    const std::vector<int>& floors = determinants().Determinants_Map[kind];
    // Scrolls with no floor are left out; the others get a message each, with their floors parted
    // by spaces.
    if (floors.empty()) continue;
    pop_message(fmt::format("{}: {}", get_item_info(kind).name, fmt::join(floors, " ")),
                Col::white);
  }
}

void drop_every_scroll() {
  for (int number = scroll_kinds - 1; number >= 0; --number) item_drop(Scroll{number}, dmouse());
}

struct DeveloperKey {
  rt::Key key;
  void (*action)();
};

// A key may stand here more than once: Enter has two rows, and both run, in this order. The
// actions capture nothing, which lets them convert to function pointers.
constexpr DeveloperKey developer_keys[] = {
    {rt::Key::f1, [] { timing().scale = ticks_per_second; }},
    {rt::Key::f2, [] { timing().scale = ticks_per_second / 2; }},
    {rt::Key::f3, [] { timing().scale = ticks_per_second / 10; }},
    {rt::Key::f4, [] { rt::host().set_frame_cap(normal_frame_cap / 2); }},
    {rt::Key::f9, [] { hud().show_fps = !hud().show_fps; }},
    {rt::Key::f10, [] { rt::host().set_frame_cap(lifted_frame_cap); }},
    {rt::Key::f11, toggle_whole_floor_view},
    {rt::Key::numpad_add, [] { rt::spawn(Obj::treasure_chest, dmouse()); }},
    {rt::Key::numpad_subtract, make_armour_swift},
    {rt::Key::enter, have_creatures_say_their_commands},
    {rt::Key::enter, log_scroll_schedule},
};

}  // namespace

void read_developer_keys() {
  for (const auto& [key, action] : developer_keys) {
    if (rt::input().pressed(key)) action();
  }
  // Outside the table, since that holds keys and this is a mouse button.
  if (rt::input().mouse().pressed(rt::MouseButton::right)) drop_every_scroll();
}

}  // namespace mv
