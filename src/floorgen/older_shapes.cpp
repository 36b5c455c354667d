/*
 * Makes further room shapes from random draws. The triangle, the cross and the L start from a box
 * of loose size and set or clear cells in it. The polygon draws a closed outline on a larger grid,
 * fills it from the middle with the flood helpers, and starts over with new draws when that fails.
 * All draws come from the caller's sequence, so changing their number or order also changes
 * whatever is drawn later.
 */
#include "floorgen/older_shapes.h"

#include <algorithm>
#include <vector>

#include "core/grids/fills.h"
#include "core/grids/grid_tools.h"
#include "core/grids/lines.h"
#include "floorgen/triangulation.h"
#include "runtime/data/priority_queue.h"

namespace mv {
namespace {

constexpr SideLength loose_side{.least = 1, .most = 6};

Shape loose_box(rt::Random& random) {
  return rs_basic(loose_side, loose_side, Growth::random, random);
}

/// A column and a row, each from 0 to the last but one; 0 along a side of a single cell.
Cell draw_within(const Shape& shape, rt::Random& random) {
  // A width of 6 gives columns 0 to 4, and widths of 2 and 1 both give 0.
  const int x = random.whole(std::max(shape.width() - 2, 0));
  return {x, random.whole(std::max(shape.height() - 2, 0))};
}

/// Corners scattered in the margins round a base, clockwise from the top of its right side.
std::vector<Cell> polygon_corners(Cell base, rt::Random& random) {
  struct Margin {
    Region area;
    int place;       ///< in the loop
    Cell clockwise;  ///< the way that the loop runs here
  };
  constexpr int most_corners_a_side = 4;
  // No coordinate exceeds 12, so this stride keeps the corners of one margin together in the queue
  // whatever their offsets.
  constexpr int place_stride = 1'000'000;

  // A base of 6 by 4 lies from (3, 2) to (9, 6), which leaves margins 3 wide at its sides and 2
  // high above and below it.
  const Cell near{base.x / 2, base.y / 2};
  const Cell far = near + base;
  const Margin margins[] = {
      {.area = {near.x, 0, far.x, near.y}, .place = 3, .clockwise = {1, 0}},
      {.area = {0, near.y, near.x, far.y}, .place = 2, .clockwise = {0, -1}},
      {.area = {near.x, far.y, far.x, far.y + near.y}, .place = 1, .clockwise = {-1, 0}},
      {.area = {far.x, near.y, far.x + near.x, far.y}, .place = 0, .clockwise = {0, 1}},
  };
  rt::PriorityQueue<Cell> loop;
  for (const auto& [area, place, clockwise] : margins) {
    for (int left = random.whole(1, most_corners_a_side); left > 0; --left) {
      const int x = random.whole(area.x1, area.x2);
      const int y = random.whole(area.y1, area.y2);
      // The smallest key comes out first. In the bottom margin, which runs leftward, a corner at x
      // 7 gets 999993 and one at x 4 gets 999996, so the right one leads.
      loop.add({x, y}, place * place_stride + x * clockwise.x + y * clockwise.y);
    }
  }
  std::vector<Cell> corners;
  while (!loop.empty()) corners.push_back(loop.take_min());
  return corners;
}

/// None when the outline crosses the middle, from which it would be filled.
std::optional<Shape> try_polygon(rt::Random& random) {
  constexpr int least_base = 3;
  constexpr int most_base = 6;
  const int base_width = random.whole(least_base, most_base);
  const Cell middle{base_width, random.whole(least_base, most_base)};

  Grid<int> drawing(2 * middle.x, 2 * middle.y);
  const std::vector<Cell> corners = polygon_corners(middle, random);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The remainder joins the last corner back to the first; an open outline would let the fill
    // leak out.
    grid_set_line(drawing, corners[i], corners[(i + 1) % corners.size()], 1);
  }
  if (drawing[middle] == 1 || !heavy_flood_fill(drawing, middle, 1)) return std::nullopt;
  // Outline and filling both hold 1 by now, so the patch round the middle takes in the two
  // together, and any 1s apart from it are dropped.
  clear_stray_cells(drawing, middle);

  Shape shape(drawing.width(), drawing.height());
  grid_combine(shape, drawing, 1);
  return shape;
}

}  // namespace

Shape rs_triangle(rt::Random& random) {
  Shape shape = loose_box(random);
  const Region box = shape.bounds();
  const int corner_x = random.choose({box.x1, box.x2});
  const int corner_y = random.choose({box.y1, box.y2});
  for (const Cell cell : box) {
    // Each distance is scaled by the box's other side, which keeps the slanted edge in whole
    // numbers. In a 4 by 3 box with its corner at the top left, cell (2, 1) gives 6 + 4 < 12 and
    // is kept, while (3, 1) gives 9 + 4 and is not. The corner itself gives 0, so the shape is
    // never empty.
    const int across = std::abs(cell.x - corner_x) * box.height();
    const int down = std::abs(cell.y - corner_y) * box.width();
    shape[cell] = across + down < box.width() * box.height();
  }
  return shape;
}

Shape rs_poly_room(rt::Random& random) {
  while (true) {
    if (std::optional<Shape> shape = try_polygon(random)) return *shape;
  }
}

Shape rs_cross(rt::Random& random) {
  enum class Bars { both, upright, level };
  constexpr int thickest = 3;

  Shape shape = loose_box(random);
  const Region box = shape.bounds();
  // One of 0.5, 1 and 1.5, taken to either side of the crossing and rounded to cells below.
  const double reach = random.whole(1, thickest) / 2.0;
  // Along a side of 6 this gives 1 to 5, and along a side of 1 it gives 1, one past the only cell.
  const Cell drawn = draw_within(shape, random) + Cell{1, 1};
  // Held inside a box one cell thick, where a thin bar would miss it and leave no room at all.
  const Vec2 crossing = point_of({std::min(drawn.x, box.x2), std::min(drawn.y, box.y2)});
  const Bars bars = random.choose({Bars::both, Bars::upright, Bars::level});

  const Cell first = nearest_cell(crossing - Vec2{reach, reach});
  const Cell last = nearest_cell(crossing + Vec2{reach, reach});
  // Each test rules out the opposite bar, so Bars::both passes the two of them.
  if (bars != Bars::level) shape.fill({first.x, box.y1, last.x, box.y2}, 1);
  if (bars != Bars::upright) shape.fill({box.x1, first.y, box.x2, last.y}, 1);
  return shape;
}

Shape rs_L(rt::Random& random) {
  Shape shape = loose_box(random);
  const Cell inset = draw_within(shape, random);
  const Cell span = draw_within(shape, random);
  const Cell last_but_one{shape.width() - 2, shape.height() - 2};
  // Along a side of 6 the inset is 0 to 4, so the notch starts between 2 and 4 and the first two
  // cells are never cut. Along a side of 1 it lies at -1, outside the box.
  const Cell notch = nearest_cell(point_of(last_but_one) - point_of(inset) / 2);
  shape.fill(1);
  shape.fill({notch.x, notch.y, notch.x + span.x, notch.y + span.y}, 0);
  return shape;
}

void clear_stray_cells(Grid<int>& grid, Cell kept) {
  // Must be a value that the grid does not hold yet, or cells elsewhere with that value would
  // count as kept.
  constexpr int patch = -5;
  grid_flood_fill(grid, kept, patch);
  for (int& cell : grid.cells()) cell = cell == patch;
}

bool heavy_flood_fill(Grid<int>& grid, Cell seed, int value) {
  constexpr Cell tries[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  // any_of stops at the first fill that succeeds, so no second patch is filled.
  return std::ranges::any_of(tries,
                             [&](Cell step) { return grid_flood_fill(grid, seed + step, value); });
}

}  // namespace mv
