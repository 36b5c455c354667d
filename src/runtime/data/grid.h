/*
 * Provides integer cells, rectangular regions of them and a table indexed by cell. Operations on a
 * region first clip it to the table and then walk what is left, so they need no bounds checks of
 * their own, and a region wholly outside is simply an empty walk. The walk goes down each column
 * before moving right, which is also the order of the table in memory, so results that depend on
 * order agree between the two.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <compare>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace rt {

/// A column and a row.
struct Cell {
  int x = 0;
  int y = 0;

  // Compares x first and then y, so sorted cells follow the order in which a region is walked.
  friend constexpr auto operator<=>(Cell, Cell) = default;
  friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Cell operator*(Cell a, int k) { return {a.x * k, a.y * k}; }
};

/// A block of cells by its corners, both included. Iterating walks it column by column.
struct Region {
  int x1 = 0;
  int y1 = 0;
  // Corners are included, so an end one below its start makes the default region empty.
  int x2 = -1;
  int y2 = -1;

  static constexpr Region around(Cell centre, int reach) {
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
  }

  constexpr int width() const { return x2 - x1 + 1; }
  constexpr int height() const { return y2 - y1 + 1; }
  constexpr Cell corner() const { return {x1, y1}; }
  constexpr bool empty() const { return x2 < x1 || y2 < y1; }
  constexpr bool contains(Cell c) const { return c.x >= x1 && c.x <= x2 && c.y >= y1 && c.y <= y2; }
  constexpr Region grown(int by) const { return {x1 - by, y1 - by, x2 + by, y2 + by}; }
  constexpr Region moved(Cell by) const { return {x1 + by.x, y1 + by.y, x2 + by.x, y2 + by.y}; }
  constexpr Region clipped(const Region& to) const {
    // Regions that do not meet give an empty one, whose size may be negative: columns 0 to 2
    // clipped to 5 to 9 become 5 to 2, with width -2.
    return {std::max(x1, to.x1), std::max(y1, to.y1), std::min(x2, to.x2), std::min(y2, to.y2)};
  }

  struct Iterator {
    Cell cell;
    int top;
    int bottom;

    constexpr Cell operator*() const { return cell; }
    constexpr Iterator& operator++() {
      // Past the bottom row, goes on at the top of the next column.
      if (++cell.y > bottom) cell = {cell.x + 1, top};
      return *this;
    }
    // The column is enough: the end lies one column past the last, and the walk enters it only
    // when all rows before it are done.
    constexpr bool operator==(const Iterator& other) const { return cell.x == other.cell.x; }
  };
  constexpr Iterator begin() const { return {corner(), y1, y2}; }
  // A region can be empty by its rows alone, with x2 + 1 still to the right of x1. Ending at x1
  // makes begin and end equal in that case too.
  constexpr Iterator end() const { return {{empty() ? x1 : x2 + 1, y1}, y1, y2}; }

  friend constexpr bool operator==(const Region&, const Region&) = default;
};

/// A table of cells. Single cells must lie inside it; regions and disks are clipped to it.
template <class T>
class Grid {
  // A `std::vector<bool>` packs its bits and could give neither a `T&` nor a span.
  static_assert(!std::is_same_v<T, bool>, "cells must be addressable: use std::uint8_t");

 public:
  Grid() = default;
  // The width is widened before multiplying, so the product is not computed as an `int`.
  Grid(int width, int height, const T& value = T{})
      : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, value) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Region bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
  bool contains(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }

  T& operator[](Cell c) { return cells_[index(c)]; }
  const T& operator[](Cell c) const { return cells_[index(c)]; }
  T& operator()(int x, int y) { return (*this)[{x, y}]; }
  const T& operator()(int x, int y) const { return (*this)[{x, y}]; }

  /// Every cell, column by column.
  std::span<T> cells() { return cells_; }
  std::span<const T> cells() const { return cells_; }

  void fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }
  void fill(const Region& region, const T& value) {
    for (const Cell c : region.clipped(bounds())) (*this)[c] = value;
  }

  /// Copies `region` of another grid so that its corner lands on `to`.
  void paste(const Grid& source, const Region& region, Cell to) {
    const Cell shift = to - region.corner();
    // Clipped twice, once in each grid's coordinates. With a source 5 wide, columns 3 to 7 pasted
    // at column 0 are cut to 3 to 4, then shifted by -3 to land on 0 to 1.
    const Region copied = region.clipped(source.bounds()).moved(shift).clipped(bounds());
    for (const Cell c : copied) (*this)[c] = source[c - shift];
  }

  /// The first cell holding `value`, column by column.
  std::optional<Cell> find(const Region& region, const T& value) const {
    for (const Cell c : region.clipped(bounds())) {
      if ((*this)[c] == value) return c;
    }
    return std::nullopt;
  }
  std::optional<Cell> find(const T& value) const { return find(bounds(), value); }

  auto sum(const Region& region) const {
    // The type of a sum, not of a cell: `std::uint8_t` cells add up as `int`, so the total can
    // pass 255.
    decltype(T{} + T{}) total{};
    for (const Cell c : region.clipped(bounds())) total += (*this)[c];
    return total;
  }
  /// `T{}` when the region holds no cell.
  T max(const Region& region) const {
    return best(region, [](const T& a, const T& b) { return b < a; });
  }
  T min(const Region& region) const {
    return best(region, [](const T& a, const T& b) { return a < b; });
  }

  /// The cells no further than `radius` from the point, column by column.
  std::vector<Cell> disk(double x, double y, double radius) const {
    std::vector<Cell> found;
    const Cell centre{static_cast<int>(x), static_cast<int>(y)};
    // The casts can drop nearly 1 from both the point and the radius, and the 2 makes up for it.
    // For x = 2.9 and radius 1.9 the disk reaches 4.8, and the block reaches 2 + 1 + 2 = 5.
    for (const Cell c : Region::around(centre, static_cast<int>(radius) + 2).clipped(bounds())) {
      if ((c.x - x) * (c.x - x) + (c.y - y) * (c.y - y) <= radius * radius) found.push_back(c);
    }
    return found;
  }
  void fill_disk(double x, double y, double radius, const T& value) {
    for (const Cell c : disk(x, y, radius)) (*this)[c] = value;
  }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  std::size_t index(Cell c) const {
    assert(contains(c));
    // Columns lie one after another: in a grid 4 high, cell (2, 1) is at 2 * 4 + 1 = 9. A row
    // outside the grid could give the index of a cell in another column, hence the check on the
    // cell and not on the index.
    return static_cast<std::size_t>(c.x) * height_ + c.y;
  }

  template <class Better>
  T best(const Region& region, Better better) const {
    const Region inside = region.clipped(bounds());
    if (inside.empty()) return T{};
    // Starts from a real cell, since `T{}` could beat all of them, as 0 would for the lowest of
    // positive numbers.
    T found = (*this)[inside.corner()];
    for (const Cell c : inside) {
      // Both comparisons are strict, so among equals the first cell walked is kept.
      if (better((*this)[c], found)) found = (*this)[c];
    }
    return found;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<T> cells_;
};

}  // namespace rt
