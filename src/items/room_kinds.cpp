/*
 * Maps a room's name to the flooring, creatures, object and finishing script it is filled with.
 * The kinds live in one constant table, and the lookup searches the room's name for each kind's
 * name, letting priority settle between several matches.
 */
#include "items/room_kinds.h"

#include "core/grids/level_grid.h"
#include "core/objects.h"

namespace mv {
namespace {

/// Rounds up to a single object in a room of any size.
constexpr double just_one = 1.0 / 1500;

// Object shares are rounded up, so at 0.1 a room of 45 cells gets 5 objects, and at `just_one` a
// room of 600 cells gets 1. Fields left out keep the record's defaults: no flooring of its own,
// and the floor's local creatures.
constexpr room_type_record Room_Map[] = {
    {.name = "Treasure",
     .priority = 100,
     .Flooring = Tile::vault,
     .Entity_Type = EntityType::nobody,
     .Object = Obj::treasure_chest,
     .Object_Sparcity = 0.1},
    {.name = "Weapons Arsenal Locked",
     .priority = 80,
     .Flooring = Tile::vault,
     .Entity_Type = EntityType::nobody,
     .Object = Obj::weapons_chest,
     .Object_Sparcity = 0.1},
    {.name = "Armoury Locked",
     .priority = 80,
     .Flooring = Tile::vault,
     .Entity_Type = EntityType::nobody,
     .Script = RoomScript::armoury},
    {.name = "Graveyard Locked",
     .priority = 50,
     .Flooring = Tile::loam,
     .Entity_Type = EntityType::nobody,
     .Object = Obj::tombstone,
     .Object_Sparcity = 1,
     .Script = RoomScript::graveyard},
    {.name = "Main", .priority = 70, .Flooring = Tile::hall},
    {.name = "Wet", .priority = 15, .Object = Obj::shallow_water, .Object_Sparcity = 1},
    {.name = "Water", .priority = 15, .Object = Obj::deep_water, .Object_Sparcity = 1},
    {.name = "Bear Traps", .priority = 14, .Object = Obj::bear_trap, .Object_Sparcity = 0.1},
    {.name = "Bomb Traps", .priority = 14, .Object = Obj::trap, .Object_Sparcity = just_one},
    {.name = "Grass", .priority = 12, .Object = Obj::cave_grass, .Object_Sparcity = 2.0 / 3},
    {.name = "Fallen Hero",
     .priority = 15,
     .Flooring = Tile::shrine,
     .Object = Obj::Fallen_Hero,
     .Object_Sparcity = just_one},
    {.name = "Spikey", .priority = 15, .Object = Obj::spikey, .Object_Sparcity = just_one},
    {.name = "Statue", .priority = 12, .Object = Obj::statue_v1, .Object_Sparcity = just_one},
    {.name = "Essential", .priority = 200},
    {.name = "Tentacle", .priority = 12, .Object = Obj::lantern_tentacle, .Object_Sparcity = 0.1},
};

}  // namespace

// The match is case-sensitive and may lie anywhere in the name. "Main Treasure" holds both Main
// (70) and Treasure (100), so Treasure wins. The pointer leads into the constant table and stays
// valid.
const room_type_record* room_kind_of(std::string_view room_name) {
  const room_type_record* best = nullptr;
  for (const room_type_record& kind : Room_Map) {
    if (room_name.find(kind.name) == std::string_view::npos) continue;
    // The strict comparison lets the earlier row win a tie, so table order matters among equals:
    // "Wet" comes before "Water", both at 15.
    if (best == nullptr || kind.priority > best->priority) best = &kind;
  }
  return best;
}

}  // namespace mv
