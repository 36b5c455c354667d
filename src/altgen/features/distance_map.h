#pragma once

#include "core/basics.h"

namespace mv {

// A distance map gives each cell its steps, side to side, from the nearest cell that holds 0.

/// What a cell keeps when there is no 0 to reach.
inline constexpr int far_away = 1'000'000;

/// In place.
void Dijkstra_Map(Grid<int>& grid);
/// A floor's worth, from a mask of 0 and 1.
Grid<int> Create_Dijkstra_Map(const Grid<int>& mask);
/// Brings every cell whose magnitude is 2 or more above its lowest neighbour to one above that,
/// until none is left.
void Iterate_Dijkstra_Map(Grid<int>& grid);

/// From `near` at distance 0 to `far` at a floor's width and beyond.
Grid<Colour> Dijkstra_Map_Color(const Grid<int>& distances, Colour near, Colour far);

}  // namespace mv
