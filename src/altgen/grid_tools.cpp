/*
 * Grows areas of an integer grid out of single cells: one way is a ragged creep that burns up
 * strength, the other a rectangle that widens until something else blocks it. Both write only over
 * cells that hold the code they were told to match. The functions share no state, and randomness
 * comes from the caller's generator.
 */
#include "altgen/grid_tools.h"

#include <limits>

#include "core/grids/fills.h"
#include "floorgen/shapes.h"

namespace mv {
namespace {

/// What one step of growth adds to each of a rectangle's four edges.
struct Growing {
  Region by;
  int most_steps = std::numeric_limits<int>::max();
};

constexpr int most_widening = 2;
// Tried from top to bottom. Each corner phase moves two edges at once until blocked, so the box is
// still square when the side phases add their two rows or columns at most.
constexpr Growing filler_phases[] = {
    {{-1, -1, 0, 0}},
    {{0, -1, 1, 0}},
    {{-1, 0, 0, 1}},
    {{0, 0, 1, 1}},
    {{0, 0, 1, 0}, most_widening},
    {{-1, 0, 0, 0}, most_widening},
    {{0, 0, 0, 1}, most_widening},
    {{0, -1, 0, 0}, most_widening},
};

}  // namespace

void grid_bleed(Grid<int>& codes, Grid<double>& strengths, int target, int fill,
                rt::Random& random) {
  // With equal codes each conversion would leave a fresh target behind, so that case makes no
  // sweep.
  for (bool changed = target != fill; changed;) {
    changed = false;
    for (const Cell cell : spreading_area(codes)) {
      const double strength = --strengths[cell];
      if (strength <= 0) continue;
      const Cell step = random_step(random);
      const Cell beside = codes[cell + step] == target ? cell + step : cell - step;
      if (codes[beside] != target) continue;
      codes[beside] = fill;
      strengths[beside] += strength;
      changed = true;
    }
  }
}

void grid_filler(Grid<int>& grid, Cell seed, int value, int match) {
  // Only cells of the grid are counted, so a rectangle that leaves it is never uniform.
  const auto is_uniform = [&](const Region& box) {
    return grid_mode_total(grid, box, match) == box.width() * box.height();
  };
  Region box = Region::around(seed, 0);
  // A seed that does not match leaves the grid untouched.
  if (!is_uniform(box)) return;

  for (const auto& [by, most_steps] : filler_phases) {
    for (int step = 0; step < most_steps; ++step) {
      const Region grown{box.x1 + by.x1, box.y1 + by.y1, box.x2 + by.x2, box.y2 + by.y2};
      if (!is_uniform(grown)) break;
      box = grown;
    }
  }
  grid.fill(box, value);
}

Grid<double> Noise_Grid(int width, int height, double low, double high, rt::Random& random) {
  Grid<double> noise(width, height);
  for (double& cell : noise.cells()) cell = random.real(low, high);
  return noise;
}

bool distal_flood_fill(Grid<int>& grid, Cell seed, int value) {
  return grid_flood_fill(grid, seed, value);
}

}  // namespace mv
