/*
 * Asks small grids for ways between cells or pixels and compares them whole, so that a changed
 * choice among equally short ways shows too. A grid given a cell size takes pixels, and its path
 * keeps the exact ends asked for. The last test has a `PathFollower` carry an instance along a
 * `Path` built by hand.
 */
#include <gtest/gtest.h>

#include "runtime/paths/path_grid.h"
#include "runtime/world/instance.h"

namespace rt {
namespace {

using Cells = std::vector<Cell>;

TEST(PathGrid, GoesStraightLongestAmongShortestWays) {
  PathGrid grid(4, 4);
  EXPECT_EQ(grid.find_cells({0, 0}, {1, 2}), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
  EXPECT_EQ(grid.find_cells({0, 0}, {1, 1}), (Cells{{0, 0}, {1, 0}, {1, 1}}));
  grid.block(Region{1, 0, 1, 2});
  EXPECT_EQ(grid.find_cells({0, 1}, {3, 1}),
            (Cells{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}}));
}

TEST(PathGrid, DiagonalsCutNoCorners) {
  PathGrid grid(4, 4);
  EXPECT_EQ(grid.find_cells({0, 0}, {3, 2}, Moves::with_diagonals),
            (Cells{{0, 0}, {1, 1}, {2, 2}, {3, 2}}));
  grid.block(Cell{1, 0});
  EXPECT_EQ(grid.find_cells({0, 0}, {1, 1}, Moves::with_diagonals),
            (Cells{{0, 0}, {0, 1}, {1, 1}}));
  grid.block(Cell{0, 1});
  EXPECT_FALSE(grid.find_cells({0, 0}, {1, 1}, Moves::with_diagonals));
}

TEST(PathGrid, WorksInPixels) {
  PathGrid grid(4, 4, 16);
  // Blocks cell (1, 1) alone: the edges at 32 do not count, or the path below could not end in
  // cell (2, 2).
  grid.block(grid.cells_under({16, 16, 32, 32}));
  EXPECT_FALSE(grid.find_path({1, 1}, {20, 20}));
  EXPECT_FALSE(grid.find_path({-1, 1}, {5, 5}));
  EXPECT_EQ(grid.find_path({1, 1}, {5, 5})->size(), 2);
  const Path path = grid.find_path({1, 33}, {40, 47}).value();
  // Between the exact ends lies the centre of the cell passed through, 16 + 8 and 32 + 8.
  EXPECT_TRUE(std::ranges::equal(path.points(), std::vector<Vec2>{{1, 33}, {24, 40}, {40, 47}}));
}

TEST(Path, IsFollowedByLength) {
  const Path path(std::vector<Vec2>{{0, 0}, {0, 0}, {30, 0}, {30, 10}});
  EXPECT_EQ(path.at(-1), (Vec2{0, 0}));
  // The path is 0 + 30 + 10 = 40 long, so 0.875 of it is 35, which is 5 into the last stretch.
  EXPECT_EQ(path.at(0.875), (Vec2{30, 5}));
  EXPECT_EQ(Path().at(0.5), Vec2{});

  Instance rider;
  PathFollower follower;
  follower.start(path, 30);
  follower.carry(rider);
  // A second 30 would reach 60 and stops at the end, 40. The last stretch goes down the screen,
  // which is 270 degrees.
  follower.carry(rider);
  EXPECT_EQ(rider.position(), (Vec2{30, 10}));
  EXPECT_EQ(rider.direction, 270);
}

}  // namespace
}  // namespace rt
