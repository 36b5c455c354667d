/*
 * Treats a stack of integer grids as one map, applying copies, sums, overlap tests and text output
 * layer by layer. Cropping ties several of these together: it finds the used box, keeps a copy,
 * wipes the map and pastes the box back in the middle. A cell counts as used when it is not 0, so
 * negative codes count as well.
 */
#include "core/grids/level_grid.h"

#include <fmt/core.h>

#include "core/containers.h"
#include "core/errors.h"
#include "runtime/data/text_form.h"
#include "runtime/host/host.h"

namespace mv {

GridArray grid_array_create(int width, int height, int layers) {
  return GridArray(layers, Grid<int>(width, height));
}

void grid_array_destroy(GridArray& array) {
  array_garbage(array);
  array.clear();
}

GridArray& grid_array_wipe(GridArray& array, int value) {
  for (Grid<int>& layer : array) layer.fill(value);
  // Handing the array back lets `grid_array_crop` wipe it and pass it on as a destination in one
  // expression.
  return array;
}

void grid_array_copy(GridArray& destination, const GridArray& source) {
  // The destination's size sets how many layers are copied; a shorter source would be read past
  // its end.
  std::copy_n(source.begin(), destination.size(), destination.begin());
}

void grid_array_set_grid_region(GridArray& destination, const GridArray& source,
                                const Region& region, Cell to) {
  // Extra destination layers are allowed and stay untouched; too few would be indexed past the end
  // below.
  if (destination.size() < source.size()) {
    MV_Error("Copied source and destination grid arrays not equal.", Severity::fatal);
    return;
  }
  for (std::size_t layer = 0; layer < source.size(); ++layer) {
    destination[layer].paste(source[layer], region, to);
  }
}

std::int64_t grid_array_get_sum(const GridArray& array, const Region& region) {
  // The total is 64-bit, so large codes added over many cells do not overflow an int.
  std::int64_t sum = 0;
  for (const Grid<int>& layer : array) {
    for (const Cell cell : region.clipped(layer.bounds())) sum += layer[cell];
  }
  return sum;
}

std::int64_t grid_array_get_disk_sum(const GridArray& array, Cell centre, double radius) {
  std::int64_t sum = 0;
  for (const Grid<int>& layer : array) {
    for (const Cell cell : layer.disk(centre.x, centre.y, radius)) sum += layer[cell];
  }
  return sum;
}

bool grid_array_overlap(const GridArray& first, const GridArray& second, const Region& region,
                        Cell offset) {
  // `second` needs at least as many layers as `first`, whose size bounds the loop.
  for (std::size_t layer = 0; layer < first.size(); ++layer) {
    if (grid_overlap(first[layer], second[layer], region, offset)) return true;
  }
  return false;
}

std::vector<std::string> grid_array_write(const GridArray& array) {
  std::vector<std::string> texts;
  for (const Grid<int>& layer : array) {
    Grid<rt::Value> values(layer.width(), layer.height());
    // Both grids have the same size, so copying the cells in storage order keeps each value in its
    // place.
    std::ranges::copy(layer.cells(), values.cells().begin());
    texts.push_back(rt::to_text(values));
  }
  return texts;
}

Region grid_array_used_region(const GridArray& array) {
  Region used;
  for (const Grid<int>& layer : array) {
    for (const Cell c : layer.bounds()) {
      if (layer[c] == 0) continue;
      // The first used cell starts the box. Growing from an empty region instead would mix that
      // region's own coordinates into the result.
      if (used.empty()) used = Region::around(c, 0);
      used = {std::min(used.x1, c.x), std::min(used.y1, c.y), std::max(used.x2, c.x),
              std::max(used.y2, c.y)};
    }
  }
  return used;
}

void grid_array_crop(GridArray& array) {
  const Region used = grid_array_used_region(array);
  // This also covers an array without layers, which would make `array[0]` below invalid.
  if (used.empty()) return;
  const GridArray before = array;
  // Layer 0 gives the size for all layers. In a map 10 wide, a used part 4 wide starts at (10 - 4)
  // / 2 = 3 and fills columns 3 to 6.
  const Cell corner{(array[0].width() - used.width()) / 2, (array[0].height() - used.height()) / 2};
  grid_array_set_grid_region(grid_array_wipe(array, 0), before, used, corner);
  rt::debug_output(fmt::format("x1: {} y1: {} x2: {} y2: {}", used.x1, used.y1, used.x2, used.y2));
}

}  // namespace mv
