/*
 * Finds shortest ways over a grid in two passes. `flood` spreads costs out from the goal, and
 * `walk` follows them down from the start, taking the longest straight run at each turn. Both use
 * buffers that belong to the grid, so a walk must directly follow its own flood, and two searches
 * must not run on one grid at the same time, although they are const. `find_path` wraps the same
 * search in pixels.
 */
#include "runtime/paths/path_grid.h"

#include <array>
#include <limits>

namespace rt {
namespace {

constexpr int unreached = std::numeric_limits<int>::max();
constexpr int straight_cost = 70;
constexpr int diagonal_cost = 99;  // 99 / 70 is the square root of 2 to four places

/// Where two directions go equally far, the earlier one is taken.
constexpr std::array<Cell, 8> directions{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
// The straight directions must come first: a search without diagonals simply uses the first four.
constexpr std::size_t straight_directions = 4;

}  // namespace

/// Floods costs outwards from the goal, then walks down them from the start in long straight runs.
class PathGrid::Search {
 public:
  Search(const PathGrid& grid, Moves moves)
      : grid_(grid), move_count_(moves == Moves::straight ? straight_directions : moves_.size()) {
    for (std::size_t i = 0; i < moves_.size(); ++i) {
      const Cell way = directions[i];
      // Turns a direction into a distance in the row by row array. On a grid 10 wide the stride is
      // 12, so `{0, 1}` is 12 and `{1, 1}` is 13.
      moves_[i] = {.way = way,
                   .offset = way.y * grid.stride() + way.x,
                   .cost = i < straight_directions ? straight_cost : diagonal_cost};
    }
  }

  /// Whether the start was reached.
  bool flood(int start, int goal) const {
    std::vector<int>& frontier = grid_.frontier_;
    grid_.costs_.assign(grid_.blocked_.size(), unreached);
    int* const costs = grid_.costs_.data();
    costs[goal] = 0;
    frontier.assign(1, goal);
    // A cell joins the list again whenever its cost falls, so it may be visited more than once.
    for (std::size_t next = 0; next < frontier.size(); ++next) {
      const int here = frontier[next];
      // A cell that costs no less than the start cannot shorten the way to it. Until the start is
      // reached its cost is the largest int, so nothing is cut off.
      if (costs[here] >= costs[start]) continue;
      for (const Move& move : moves()) {
        const int there = here + move.offset;
        const int cost = costs[here] + move.cost;
        // `here` is free and so lies inside the blocked border, which keeps `there` within the
        // array.
        if (cost >= costs[there] || !allows(here, move)) continue;
        costs[there] = cost;
        frontier.push_back(there);
      }
    }
    return costs[start] != unreached;
  }

  std::vector<Cell> walk(Cell from, Cell to) const {
    std::vector<Cell> cells{from};
    while (cells.back() != to) {
      const int here = grid_.index(cells.back());
      const auto run_of = [&](const Move& move) { return run_length(here, move); };
      // `max_element` returns the first of equals, so the order of `directions` settles ties.
      // Reordering them would change the ways found, and with them generated floors.
      const Move& best = *std::ranges::max_element(moves(), {}, run_of);
      for (int left = run_of(best); left > 0; --left) cells.push_back(cells.back() + best.way);
    }
    return cells;
  }

 private:
  struct Move {
    Cell way;
    int offset = 0;
    int cost = 0;
  };

  std::span<const Move> moves() const { return {moves_.data(), move_count_}; }

  bool allows(int from, const Move& move) const {
    const std::uint8_t* const blocked = grid_.blocked_.data() + from;
    if (blocked[move.offset]) return false;
    // For `{1, 1}` and a stride of 12, this looks at offsets 1 and 12, the two cells that the
    // diagonal passes between. Both must be free.
    return move.cost == straight_cost ||
           !(blocked[move.way.x] || blocked[move.offset - move.way.x]);
  }

  /// How many times `move` can be made in a row while staying on a shortest way.
  int run_length(int from, const Move& move) const {
    const std::vector<int>& costs = grid_.costs_;
    int run = 0;
    // The cost must fall by exactly the move's own cost. Straight on from 210 through 140, 70 and
    // 0 makes a run of 3, and it ends at the goal, as no cost is below 0.
    for (; allows(from, move) && costs[from + move.offset] == costs[from] - move.cost; ++run) {
      from += move.offset;
    }
    return run;
  }

  const PathGrid& grid_;
  std::array<Move, directions.size()> moves_;
  std::size_t move_count_;
};

PathGrid::PathGrid(int width, int height, double cell_size)
    : width_(width),
      height_(height),
      cell_size_(cell_size),
      blocked_(static_cast<std::size_t>(stride()) * (height + 2), true) {
  // Everything starts blocked and only the cells within bounds are freed, which leaves the border
  // standing.
  free_all();
}

Cell PathGrid::cell_at(Vec2 point) const {
  return {floor_int(point.x / cell_size_), floor_int(point.y / cell_size_)};
}

Vec2 PathGrid::centre_of(Cell cell) const { return Vec2{cell.x + 0.5, cell.y + 0.5} * cell_size_; }

void PathGrid::block(const Region& region) {
  for (const Cell cell : region.clipped(bounds())) blocked_[index(cell)] = true;
}

void PathGrid::free(const Region& region) {
  // Without the clipping this could open the border and let a search run out of the array.
  for (const Cell cell : region.clipped(bounds())) blocked_[index(cell)] = false;
}

Region PathGrid::cells_under(const Rect& box) const {
  // An edge that only touches the next cell does not count: with cells of 16, an edge at 32 gives
  // 1 and one at 33 gives 2.
  const auto last = [this](double edge) { return -floor_int(-edge / cell_size_) - 1; };
  const Cell first = cell_at(box.corner());
  return {first.x, first.y, last(box.right), last(box.bottom)};
}

std::optional<std::vector<Cell>> PathGrid::find_cells(Cell from, Cell to, Moves moves) const {
  // Also turns away cells outside the grid, before `index` is worked out for them.
  if (is_blocked(from) || is_blocked(to)) return std::nullopt;
  const Search search(*this, moves);
  if (!search.flood(index(from), index(to))) return std::nullopt;
  return search.walk(from, to);
}

std::optional<Path> PathGrid::find_path(Vec2 from, Vec2 to, Moves moves) const {
  const auto cells = find_cells(cell_at(from), cell_at(to), moves);
  if (!cells) return std::nullopt;
  Path path;
  path.add(from);
  // The end cells give way to the exact points. When both points share a cell, nothing is added
  // between them.
  for (std::size_t i = 1; i + 1 < cells->size(); ++i) path.add(centre_of((*cells)[i]));
  path.add(to);
  return path;
}

}  // namespace rt
