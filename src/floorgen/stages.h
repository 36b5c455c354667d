#pragma once

#include <array>
#include <string_view>

#include "floorgen/floor_plan.h"

namespace mv {

/// Packs rooms round the middle of the map.
void Generate_Roomspace(FloorPlan& plan);
/// Chooses the main rooms, joins them by roads and drops the rooms that no road crosses.
void Dungeon_Sculpter(FloorPlan& plan);
/// Makes the level grid: solid rock, with the rooms cut out of it.
void Basic_Room_Carving(FloorPlan& plan);
/// Cuts the stairs into the two notches that are the longest walk apart.
void Place_Exits(FloorPlan& plan);
/// Marks the rooms on the walk from stairs to stairs.
void Mark_Essential_Rooms(FloorPlan& plan);
/// Notes which room lies on each cell.
void IDGrid_Init(FloorPlan& plan);
/// Walls the main rooms off from their neighbours, but for the roads.
void Wall_In_All_Mains(FloorPlan& plan);
/// Hangs doors where the roads enter the rooms at their ends.
void Door_In_Mains(FloorPlan& plan);
/// Opens up the rooms that leak, and takes away doors that serve no purpose.
void Cleanup_Rooms(FloorPlan& plan);
/// Chooses the locked, key and treasure rooms.
void Mark_Rooms(FloorPlan& plan);
/// Draws a kind for each room.
void Determine_Rooms(FloorPlan& plan);
/// Locks the doors of the locked rooms, and keeps every doorway clear of contents.
void Lock_Doors(FloorPlan& plan);
/// Fills each room with the creatures and objects of its kind.
void Generate_All_Room_Contents(FloorPlan& plan);
/// Marks the player's start, beside the stairs by which the floor is entered.
void Underworld_Exits(FloorPlan& plan);
/// Notes the room that holds the player's start.
void Find_Start_Room(FloorPlan& plan);
/// Frees the rooms; from here on there is only the level grid.
void Destroy_Rooms(FloorPlan& plan);
/// Gives pools their rims and walls their torches, decorates, and centres the floor in the map.
void MV_Iteration(FloorPlan& plan);

struct Stage {
  std::string_view name;  ///< shown on the loading screen
  void (*run)(FloorPlan& plan);
};

/// Their order, and the order of every random draw within them, is part of the save format.
inline constexpr auto generation_stages = std::to_array<Stage>({
    {"Generate_Roomspace", Generate_Roomspace},
    {"Dungeon_Sculpter", Dungeon_Sculpter},
    {"Basic_Room_Carving", Basic_Room_Carving},
    {"Place_Exits", Place_Exits},
    {"Mark_Essential_Rooms", Mark_Essential_Rooms},
    {"IDGrid_Init", IDGrid_Init},
    {"Wall_In_All_Mains", Wall_In_All_Mains},
    {"Door_In_Mains", Door_In_Mains},
    {"Cleanup_Rooms", Cleanup_Rooms},
    {"Mark_Rooms", Mark_Rooms},
    {"Determine_Rooms", Determine_Rooms},
    {"Lock_Doors", Lock_Doors},
    {"Generate_All_Room_Contents", Generate_All_Room_Contents},
    {"Underworld_Exits", Underworld_Exits},
    {"Find_Start_Room", Find_Start_Room},
    {"Destroy_Rooms", Destroy_Rooms},
    {"MV_Iteration", MV_Iteration},
});

}  // namespace mv
