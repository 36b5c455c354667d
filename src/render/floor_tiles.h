#pragma once

#include <array>

#include "core/basics.h"
#include "runtime/random.h"

namespace mv {

/// In play the map's outer ring is left bare.
inline constexpr Region tiled_in_play = whole_floor.grown(-1);

/// The load stage that turns `dungeon().tiles` into static tiles. It reseeds the game's generator.
void Init_Tiles();
/// Adds the tiles of one cell. False for an open cell that gets no floor.
bool redraw_back_core(Cell cell, rt::Random& random, const Region& tiled = tiled_in_play);
/// Lays the tiles of a cell and its neighbours again.
void redraw_tile(Cell cell, const Region& tiled = tiled_in_play);
/// Changes the level grid for good: the edit is logged, and the tiles follow.
void change_tile(Cell cell, int layer, int code);

/// Draws moss along each side whose code is that of the floor's walls.
void draw_walldec(const std::array<int, sides.size()>& neighbours, Cell cell);

}  // namespace mv
