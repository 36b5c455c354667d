/*
 * Makes, stores and reloads the running character's world. Generating and loading both end in
 * `adopt`, which installs a whole world and records where its guild lies; saving encodes whatever
 * `World` holds at that moment.
 */
#include "altgen/overworld/world.h"

#include <fmt/core.h>

#include <string_view>
#include <utility>

#include "altgen/overworld/generator.h"
#include "altgen/overworld/world_file.h"
#include "core/errors.h"
#include "core/progress.h"
#include "core/whereabouts.h"
#include "runtime/files.h"

namespace mv {
namespace {

std::string world_file_name() { return fmt::format("World {}.dat", progress().Save_Index); }

void adopt(Overworld world) {
  // The guild must be looked up before the move below gives the grids away.
  whereabouts().guild = world.guild();
  World() = std::move(world);
}

std::string_view name_of(Terrain terrain) {
  switch (terrain) {
    case Terrain::plains: return "Plains";
    case Terrain::forest: return "Forest";
    case Terrain::mountains: return "Mountains";
    case Terrain::road: return "Road";
    case Terrain::water: return "Water";
    case Terrain::town: return "Town";
    case Terrain::guild_town: return character().guild_name;
  }
  // Reached only by a value without an enumerator, which is then shown as an empty pair of quotes.
  return "";
}

}  // namespace

bool Generate_World(std::int64_t seed) {
  adopt(make_overworld(seed));
  // With no guild the start falls back to the default cell. The new world is already in place by
  // the time it is saved, so a false result does not undo it.
  whereabouts().world_cell = whereabouts().guild.value_or(Cell{});
  return Save_Grids();
}

bool Save_Grids() {
  const std::string name = world_file_name();
  if (rt::write_file(name, encode_world(World()))) return true;
  MV_Error(fmt::format("Save_Grids - Could not write {}.", name), Severity::minor);
  return false;
}

bool Load_World() {
  const std::string name = world_file_name();
  const std::optional<rt::Bytes> bytes = rt::read_bytes(name, world_file_size);
  std::optional<Overworld> world = bytes ? decode_world(*bytes) : std::nullopt;
  if (!world) {
    MV_Error(fmt::format("Load_World - {} is missing or damaged.", name), Severity::minor);
    return false;
  }
  adopt(std::move(*world));
  return true;
}

std::string get_Wtype_name(Terrain terrain) { return fmt::format("\"{}\"", name_of(terrain)); }

}  // namespace mv
