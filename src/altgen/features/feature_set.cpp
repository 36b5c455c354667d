/*
 * Reads hand-made rooms from level files and gathers them into the set that a floor is built from.
 * A room's key leads through a table to a file name under the assets folder, and each request
 * reads that file again. The set keeps ordinary and essential rooms in separate lists.
 */
#include "altgen/features/feature_set.h"

#include <algorithm>

#include "core/containers.h"
#include "core/objects.h"
#include "editor/level_file.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

struct RoomFile {
  RoomKey key;
  std::string_view name;
};

// Every key passed to get_room needs a row here, as the search result is used directly.
constexpr RoomFile room_files[] = {
    {RoomKey::stairs_up, "stairs_up"},
    {RoomKey::stairs_down, "stairs_down"},
    {RoomKey::guard_hall, "guard_hall"},
    {RoomKey::cistern, "cistern"},
};

}  // namespace

FeatureSet set_features(int /*floor_level*/) { return FL_lvl1(); }

FeatureSet FL_lvl1() {
  // An even draw from these five gives a gremlin once in five, a thief or an imp twice each.
  FeatureSet set{.default_ground = Tile::dirt,
                 .default_walls = Tile::stone,
                 .entity_list = {Obj::gremlin, Obj::thief, Obj::thief, Obj::imp, Obj::imp}};
  add_rooms(set.features, {RoomKey::guard_hall, RoomKey::cistern});
  add_rooms(set.Essential_FE, {RoomKey::stairs_down, RoomKey::stairs_up});
  return set;
}

GridArray get_room(RoomKey key) {
  std::filesystem::path file = std::filesystem::absolute(rt::host().assets_folder()) / "rooms" /
                               std::ranges::find(room_files, key, &RoomFile::key)->name;
  // Appends to the file name, where /= would start a new path component.
  file += level_extension;
  try {
    return grid_array_read_buffer(file);
  } catch (const LevelFileError& error) {
    rt::fatal_error(error.what());
  }
}

void add_rooms(std::vector<GridArray>& list, std::initializer_list<RoomKey> keys) {
  for (const RoomKey key : keys) list.push_back(get_room(key));
}

std::vector<GridArray>& add_room(RoomKey key, std::vector<GridArray>& table, std::size_t row) {
  list_assign(table, row, get_room(key));
  return table;
}

}  // namespace mv
