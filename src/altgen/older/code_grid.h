#pragma once

#include "core/grids/level_grid.h"
#include "floorgen/floor_look.h"
#include "runtime/random.h"

namespace mv {

/// A floor laid out in a single layer, before it becomes a level grid.
namespace Code {
enum : int {
  rock,
  floor,
  wall,
  water,
  water_edge,
  stairs_up,
  stairs_down,
  grass,
  pit,
  pillar = 36,
  boulder = 38,
};
}  // namespace Code

/// Walls up blind corridors, from their ends back to where they open out.
void Tarvik_Desnake(Grid<int>& codes);
/// Opens spurs of wall one cell thick, from their tips back to their roots.
void Tarvik_Desnake_Walls(Grid<int>& codes);

/// Fills the widest open places, away from the player's start: the first few with grass, pits or
/// water, and the rest with stands of one kind of obstacle.
void Tarvik_Filler(Grid<int>& codes, Cell player_start, rt::Random& random);

GridArray Thorn_Converter(const Grid<int>& codes, const FloorLook& look);

}  // namespace mv
