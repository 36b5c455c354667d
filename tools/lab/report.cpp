/*
 * Turns the running game into JSON and prints it, one compact line a value. game_state() gathers
 * the small helpers into a single object that is built anew at each call and holds no state
 * between calls; missing things become null, not errors. print_catalog() does the same for the
 * fixed tables of objects, sprites, sounds and items, and reads them while an Application of its
 * own is alive.
 */
#include "lab/report.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "actors/player/player.h"
#include "app/application.h"
#include "core/dungeon.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "effects/messages.h"
#include "items/inventory.h"
#include "lab/commands.h"
#include "runtime/audio/audio.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace mv::lab {
namespace {

/// Whole numbers print without a point.
Json to_json(const rt::Value& value) {
  constexpr double largest_exact = 1e15;
  if (value.is_text()) return value.text();
  if (value.is_absent()) return nullptr;
  const double number = value.number();
  // 3.0 becomes the integer 3, while 2.5 stays a double. The bound keeps the cast to int64 in
  // range; infinity equals its own floor and is turned away only by it.
  const bool whole = number == std::floor(number) && std::abs(number) < largest_exact;
  return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json player_state() {
  const player* hero = the_player();
  if (hero == nullptr) return nullptr;
  rt::Map slots;
  stats_to_map(hero->Estat, slots);
  Json stats = Json::array();
  for (const auto& [slot, value] : slots) stats.push_back(to_json(value));
  return {{"x", hero->x}, {"y", hero->y}, {"stats", stats}};
}

// Both tables are indexed by row, then column, so a pointer reads /inventory/counts/ROW/COLUMN.
// Indexing a null Json makes it an array and pads skipped places with null.
Json inventory_state() {
  Json keys;
  Json counts;
  for (const Cell cell : Bag::cells) {
    const ItemStack& stack = Inventory()[cell].stack;
    keys[cell.y][cell.x] = to_json(key_to_value(stack.key));
    counts[cell.y][cell.x] = stack.count;
  }
  return {{"keys", keys}, {"counts", counts}};
}

// Objects without an instance have no entry here, not a zero; look_up() in the script player
// supplies the 0.
Json instance_counts() {
  std::map<std::string, int> counts;
  for (const rt::Instance* instance : rt::world().all_instances()) {
    ++counts[std::string(rt::object_types()[instance->object_index()].name)];
  }
  return counts;
}

Json message_texts() {
  Json texts = Json::array();
  for (const MessageLog::Line& line : message_log().message_list) texts.push_back(line.text);
  return texts;
}

Json object_catalog() {
  Json objects;
  for (const rt::ObjectInfo& type : rt::object_types().all()) {
    const bool is_root = type.parent == rt::ObjectId::none;
    objects.push_back({{"number", type.id},
                       {"name", type.name},
                       {"parent", is_root ? Json() : Json(type.parent)}});
  }
  return objects;
}

Json sprite_catalog() {
  Json sprites;
  for (int number = 0; number < rt::sprites().baked_count(); ++number) {
    const rt::Sprite& sprite = rt::sprites()[rt::SpriteId{number}];
    // Empty sprites are skipped, so a sprite's place in the array can differ from its number.
    if (sprite.frames.empty()) continue;
    sprites.push_back({{"number", number},
                       {"name", sprite.name},
                       {"width", sprite.width},
                       {"height", sprite.height},
                       {"frames", sprite.frame_count()}});
  }
  return sprites;
}

Json sound_catalog() {
  Json sounds;
  for (const auto& [id, sound] : rt::audio().sounds()) {
    sounds.push_back({{"number", id}, {"name", sound.name}, {"seconds", sound.seconds}});
  }
  return sounds;
}

Json item_catalog() {
  Json items;
  for (const auto& [key, record] : item_map()) {
    // Copies are left out, so the list holds definitions and not items made from them.
    if (key.is_copy()) continue;
    items.push_back({{"key", key.number()},
                     {"type", type_name(record.type)},
                     {"name", key.is_scroll() ? record.name : get_item_name(key)}});
  }
  return items;
}

}  // namespace

void print(const Json& value) {
  // The replace handler swaps bytes that are not valid UTF-8 for a substitute character, where the
  // default would throw. std::endl flushes, so a program reading through a pipe gets each line at
  // once.
  std::cout << value.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

Json game_state() {
  return {{"room", rt::world().room().name},
          {"floor", progress().floor_level},
          {"seed", progress().seed},
          {"loading", in_dungeon() && flow().show_loading},
          {"inventory_open", flow().inventory_enabled},
          {"scale", to_json(timing().scale)},
          {"saldor", to_json(progress().Saldor)},
          {"mana", to_json(character().mana)},
          {"experience", to_json(character().EXP)},
          {"player", player_state()},
          {"inventory", inventory_state()},
          {"instances", instance_counts()},
          {"messages", message_texts()},
          {"errors", errors().Error_Log}};
}

void print_catalog() {
  const Application game(bench_options(rt::VideoBackend::none), Application::Unplayed{});
  print({{"objects", object_catalog()},
         {"sprites", sprite_catalog()},
         {"sounds", sound_catalog()},
         {"items", item_catalog()}});
}

}  // namespace mv::lab
