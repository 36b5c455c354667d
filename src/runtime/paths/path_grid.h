#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/data/grid.h"
#include "runtime/math.h"
#include "runtime/paths/path.h"

namespace rt {

/// Diagonal moves never cut the corner of a blocked cell.
enum class Moves { straight, with_diagonals };

/// Free and blocked cells to find shortest ways over. Of equally short ways it takes the one that
/// goes straight longest; floors are generated with it, so that choice is part of the save format.
class PathGrid {
 public:
  PathGrid() = default;
  /// All free. Its corner lies at (0, 0), and a cell is `cell_size` pixels square.
  PathGrid(int width, int height, double cell_size = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  Region bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
  Cell cell_at(Vec2 point) const;
  Vec2 centre_of(Cell cell) const;

  /// Cells outside the grid are blocked, and changing them does nothing.
  bool is_blocked(Cell cell) const { return !bounds().contains(cell) || blocked_[index(cell)]; }
  bool is_free(Cell cell) const { return !is_blocked(cell); }
  void set_blocked(Cell cell, bool blocked) {
    if (bounds().contains(cell)) blocked_[index(cell)] = blocked;
  }
  void block(Cell cell) { set_blocked(cell, true); }
  void free(Cell cell) { set_blocked(cell, false); }
  void block(const Region& region);
  void free(const Region& region);
  void block_all() { block(bounds()); }
  void free_all() { free(bounds()); }
  /// The cells that a box in pixels overlaps, such as an instance's `bbox()`.
  Region cells_under(const Rect& box) const;

  /// Every cell of the way, both ends included. None when there is no way or an end is blocked.
  std::optional<std::vector<Cell>> find_cells(Cell from, Cell to,
                                              Moves moves = Moves::straight) const;
  /// The same in pixels: `from`, the centres of the cells between, `to`.
  std::optional<Path> find_path(Vec2 from, Vec2 to, Moves moves = Moves::straight) const;

 private:
  /// Cells are stored row by row inside a blocked border, which spares the search its bounds tests.
  int stride() const { return width_ + 2; }
  int index(Cell cell) const { return (cell.y + 1) * stride() + cell.x + 1; }

  class Search;

  int width_ = 0;
  int height_ = 0;
  double cell_size_ = 1;
  std::vector<std::uint8_t> blocked_;
  // Kept between searches to spare the allocations.
  mutable std::vector<int> costs_;
  mutable std::vector<int> frontier_;
};

}  // namespace rt
