/*
 * Turns a floor's edits into a flat list and back, and applies them to a newly made floor. Reading
 * the list checks only that the values are whole numbers. Whether an edit suits its layer and cell
 * is decided in `replay_edits`, against the floor as the earlier edits have left it.
 */
#include "floorgen/edit_log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/containers.h"
#include "floorgen/level_queries.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

constexpr std::size_t values_per_edit = 4;
constexpr int treasure_chest_code = code_of(Obj::treasure_chest);

/// What a floor may hold besides things that break. Anything else needs a maker to set it up.
constexpr rt::ObjectId fixtures[] = {
    Obj::door,
    Obj::locked_door,
    Obj::shallow_water,
    Obj::deep_water,
    Obj::water,
    Obj::lava,
    Obj::pit,
    Obj::spikey,
    Obj::trap,
    Obj::bear_trap,
    Obj::lantern_tentacle,
    Obj::cave_grass,
    Obj::Fallen_Hero,
};

std::optional<int> whole_number(const rt::Value& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.number();
  const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
  // Tested before the cast, which is undefined for a number outside the range of `int`. NaN and
  // infinity fail `fits` too.
  if (!fits || number != std::floor(number)) return std::nullopt;
  return static_cast<int>(number);
}

/// A kind that only others descend from has no sprite, and is never made itself.
bool is_kind_of(int code, rt::ObjectId family) {
  const rt::ObjectInfo* info = find_object(object_of(code));
  return info != nullptr && info->sprite != rt::SpriteId::none &&
         object_is_related(info->id, family);
}

bool is_placeable(int layer, int code) {
  if (layer == Layer::creature) {
    return code == no_object || code == killed_creature || is_kind_of(code, Obj::enemy_basic);
  }
  if (layer == Layer::object) {
    return code == no_object || contains(fixtures, object_of(code)) ||
           is_kind_of(code, Obj::breakable_basic);
  }
  // The remaining layers take any code, but the layer itself must exist.
  return layer >= 0 && layer < Layer::count;
}

bool is_permanent(int layer, int code) {
  return (layer == Layer::creature || layer == Layer::object) &&
         (code == start_mark || is_stairs(code) || code == code_of(Obj::door));
}

}  // namespace

rt::List edits_to_list(const EditLog& log) {
  rt::List stored;
  for (const auto& [cell, layer, code] : log) {
    stored.insert(stored.end(), {cell.x, cell.y, layer, code});
  }
  return stored;
}

EditLog edits_from_list(const rt::List& stored) {
  EditLog log;
  // An incomplete tail is dropped: ten values give two edits at most. A bad value costs only its
  // own group, since the step is always four.
  for (std::size_t at = 0; at + values_per_edit <= stored.size(); at += values_per_edit) {
    const std::optional<int> x = whole_number(stored[at]);
    const std::optional<int> y = whole_number(stored[at + 1]);
    const std::optional<int> layer = whole_number(stored[at + 2]);
    const std::optional<int> code = whole_number(stored[at + 3]);
    if (x && y && layer && code) log.push_back({{*x, *y}, *layer, *code});
  }
  return log;
}

std::vector<Cell> treasure_chest_cells(const GridArray& level) {
  const Grid<int>& objects = level[Layer::object];
  std::vector<Cell> chests;
  for (int y = objects.height() - 1; y >= 0; --y) {
    for (int x = objects.width() - 1; x >= 0; --x) {
      if (objects(x, y) == treasure_chest_code) chests.push_back({x, y});
    }
  }
  return chests;
}

std::vector<Cell> replay_edits(GridArray& level, const EditLog& log) {
  std::vector<Cell> removed_chests;
  for (const auto& [cell, layer, code] : log) {
    // The order matters: `is_placeable` rejects a layer out of range before it is used as an
    // index.
    if (!is_placeable(layer, code) || !level[layer].contains(cell)) continue;
    int& held = level[layer][cell];
    // Looks at what the cell holds now, not at the new code. Once an edit has turned a locked door
    // into a door, later edits to that cell and layer are passed over.
    if (is_permanent(layer, held)) continue;
    // Must run before `held` is overwritten. A repeated removal finds no chest and adds no second
    // cell.
    if (layer == Layer::object && held == treasure_chest_code && code == no_object) {
      removed_chests.push_back(cell);
    }
    held = code;
  }
  return removed_chests;
}

}  // namespace mv
