/*
 * Spreads step counts outward from the cells that hold 0, by sweeping the grid until a whole sweep
 * changes nothing. Sweeps write in place, so a cell already sees what its neighbours got earlier
 * in the same sweep.
 */
#include "altgen/features/distance_map.h"

#include <cstdint>
#include <cstdlib>

#include "altgen/grid_tools.h"

namespace mv {

void Dijkstra_Map(Grid<int>& grid) {
  grid_nonzero(grid, far_away);
  Iterate_Dijkstra_Map(grid);
}

Grid<int> Create_Dijkstra_Map(const Grid<int>& mask) {
  Grid<int> distances(room_width_height, room_width_height, far_away);
  // Mask 0 makes a source; mask 1 leaves far_away.
  for (const Cell cell : whole_floor.clipped(mask.bounds())) distances[cell] *= mask[cell];
  Iterate_Dijkstra_Map(distances);
  return distances;
}

void Iterate_Dijkstra_Map(Grid<int>& grid) {
  for (bool changed = true; changed;) {
    changed = false;
    for (const Cell cell : grid.bounds()) {
      int& distance = grid[cell];
      int lowest = distance;
      for (const Cell step : cardinal_direction) {
        // Off the grid, the cell's own distance stands in, so an edge never lowers it.
        lowest = std::min(lowest, safe_grid_get_alt(grid, cell + step, distance));
      }
      // By its magnitude, so that a cell below 0 climbs a step a sweep until it is a source.
      if (std::abs(std::int64_t{distance}) - lowest < 2) continue;
      // Beside a 0, far_away becomes 1; then 1 - 0 is below 2 and it rests.
      distance = lowest + 1;
      changed = true;
    }
  }
}

Grid<Colour> Dijkstra_Map_Color(const Grid<int>& distances, Colour near, Colour far) {
  Grid<Colour> colours(distances.width(), distances.height());
  for (const Cell cell : distances.bounds()) {
    colours[cell] = rt::mix(near, far, 1.0 * distances[cell] / room_width_height);
  }
  return colours;
}

}  // namespace mv
