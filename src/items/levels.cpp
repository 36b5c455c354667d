/*
 * Describes the dungeon's levels as constant tables and picks the record that governs a floor. A
 * level record holds spans over the shape and room tables, so those arrays must outlive it, which
 * their static storage ensures.
 */
#include "items/levels.h"

#include <algorithm>
#include <iterator>

#include "asset_numbers.h"
#include "core/grids/level_grid.h"

namespace mv {
namespace {

constexpr int orange_torch_flame = 23;

constexpr ShapeTickets temple_shapes[] = {
    {.shape = RoomShape::small_room, .tickets = 4},
    {.shape = RoomShape::circle, .tickets = 1},
    {.shape = RoomShape::big_room, .tickets = 15},
};

// These tickets add up to 50, half of the hundred they are counted against.
constexpr RoomListEntry temple_rooms[] = {
    {.Base_Room = "Treasure", .Sparcity = 7},
    {.Base_Room = "Wet", .Sparcity = 5},
    {.Base_Room = "Bear Traps", .Sparcity = 5},
    {.Base_Room = "Bomb Traps", .Sparcity = 5},
    {.Base_Room = "Grass", .Sparcity = 20},
    {.Base_Room = "Water", .Sparcity = 1},
    {.Base_Room = "Fallen Hero", .Sparcity = 1},
    {.Base_Room = "Spikey", .Sparcity = 1},
    {.Base_Room = "Statue", .Sparcity = 2},
    {.Base_Room = "Armoury Locked", .Sparcity = 2},
    {.Base_Room = "Graveyard Locked", .Sparcity = 1},
};

constexpr level_record LM_TempleOfTerra{
    .Level_Profile = {.Max_Rooms = 100, .shapes = temple_shapes},
    .Room_List = temple_rooms,
    .Ground = Tile::flags,
    .Wall = Tile::stone,
    .Music = Snd::dungeon_music,
    .Torch = orange_torch_flame,
};

/// From the top of the dungeon down.
constexpr level_record Level_Map[] = {LM_TempleOfTerra};

}  // namespace

const level_record& level_of_floor(int floor_level) {
  // With a single record the deepest index is 0, so floor 25 gives 25 / 10 = 2, clamped to 0. A
  // second record would take over from floor 10.
  constexpr int deepest = std::ssize(Level_Map) - 1;
  return Level_Map[std::clamp(floor_level / floors_per_level, 0, deepest)];
}

}  // namespace mv
