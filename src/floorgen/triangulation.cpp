/*
 * Joins scattered cells into Delaunay triangles, then merges neighbouring triangles into larger
 * outlines. Points go in one at a time: each clears the triangles whose circle it falls in and
 * refills the hole with new ones. The merging runs on the finished list, after any border
 * triangles are gone, and works through pointers into it, so that list must stay put until the
 * polygons are built. Polygons hold copies of their corners and can outlive it.
 */
#include "floorgen/triangulation.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace mv {
namespace {

/// Four cells often lie on one circle; rounding must not put one of them outside it.
constexpr double circle_tolerance = 1e-9;

constexpr int square_norm(Cell cell) { return cell.x * cell.x + cell.y * cell.y; }

// The divisor is twice the signed area, so it is zero for corners on one line. For (0,0), (4,0)
// and (0,2) the moment is -32 and the divisor -8, which gives 0.5 * -32 / -8 = 2.
double triangle_circumcircle_x(Cell a, Cell b, Cell c) {
  const int moment =
      square_norm(a) * (c.y - b.y) + square_norm(b) * (a.y - c.y) + square_norm(c) * (b.y - a.y);
  return 0.5 * moment / (a.x * (c.y - b.y) + b.x * (a.y - c.y) + c.x * (b.y - a.y));
}

// Swapping x and y in every corner mirrors the triangle, so the same formula yields the other
// coordinate.
double triangle_circumcircle_y(Cell a, Cell b, Cell c) {
  return triangle_circumcircle_x({a.y, a.x}, {b.y, b.x}, {c.y, c.x});
}

// Left doubled to stay a whole number, which is enough for comparing sizes and makes ties exact.
int doubled_area(const Triangle& triangle) {
  const auto [a, b, c] = triangle.corners;
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

/// Clears the triangles whose circle holds the point, and fans the hole out from it.
void insert_point(std::vector<Triangle>& triangles, Cell point) {
  const auto is_bad = [&](const Triangle& triangle) {
    return rt::distance(point_of(point), triangle.centre) <= triangle.radius + circle_tolerance;
  };
  // The bad triangles are copied out first, because their edges are still needed once they have
  // left the list. Erasing keeps the order of the rest and new ones go to the end, so the list
  // stays oldest first.
  std::vector<Triangle> bad;
  std::ranges::copy_if(triangles, std::back_inserter(bad), is_bad);
  std::erase_if(triangles, is_bad);

  for (const Triangle& triangle : bad) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Cell from = triangle.corners[corner];
      const Cell to = triangle.corners[(corner + 1) % 3];
      const auto shares_edge = [&](const Triangle& other) {
        return &other != &triangle && line_on_triangle(from, to, other);
      };
      // An edge shared by two bad triangles lies inside the hole and is dropped; the others form
      // its rim. The first point falls in the circles of both starting triangles: their common
      // diagonal goes, and the four outer edges give four new triangles.
      if (std::ranges::none_of(bad, shares_edge)) triangles.emplace_back(point, from, to);
    }
  }
}

/// Takes triangles out of `unused` as it absorbs them. The closing edge is never crossed.
Polygon grow_polygon(const Triangle& first, std::vector<const Triangle*>& unused) {
  const auto [a, b, c] = first.corners;
  Polygon polygon{.corners = {a, b, c}, .centre = point_of(a + b + c) / 3};
  std::vector<Cell>& corners = polygon.corners;
  for (std::size_t start = 0; start + 1 < corners.size(); ++start) {
    for (const Triangle* beside : unused) {
      const std::optional<int> edge = line_on_triangle(corners[start], corners[start + 1], *beside);
      if (!edge) continue;
      // Edge n runs from corner n to n + 1, so the corner facing it is n + 2, modulo 3. Put
      // between the edge's ends, it turns a, b, c into a, d, b, c. The next round looks at d to b;
      // a to d is not looked at again.
      corners.insert(corners.begin() + start + 1, beside->corners[(*edge + 2) % 3]);
      std::erase(unused, beside);
      // The erase has invalidated the loop over `unused`, so it must not go on.
      break;
    }
  }
  return polygon;
}

}  // namespace

// The radius is measured from the centre, so `centre` must stay declared before `radius` in the
// class.
Triangle::Triangle(Cell a, Cell b, Cell c)
    : corners{a, b, c},
      centre{triangle_circumcircle_x(a, b, c), triangle_circumcircle_y(a, b, c)},
      radius(rt::distance(point_of(a), centre)) {}

// Triangles have no common winding, hence the test both ways: the two starting triangles even list
// their shared diagonal in the same direction.
std::optional<int> line_on_triangle(Cell from, Cell to, const Triangle& triangle) {
  for (int edge = 0; edge < 3; ++edge) {
    const Cell start = triangle.corners[edge];
    const Cell end = triangle.corners[(edge + 1) % 3];
    if ((from == start && to == end) || (from == end && to == start)) return edge;
  }
  return std::nullopt;
}

std::vector<Triangle> delaunay_bowyer_watson(std::span<const Cell> points, const Region& box,
                                             Border border) {
  // The starting rectangle is one cell larger on each side, so every point lies strictly inside it
  // and its corners fail the `box.contains` test that removes the border.
  const auto [left, top, right, bottom] = box.grown(1);
  std::vector triangles{Triangle({left, top}, {right, top}, {left, bottom}),
                        Triangle({right, top}, {left, bottom}, {right, bottom})};
  for (const Cell point : points) insert_point(triangles, point);

  if (border == Border::remove) {
    std::erase_if(triangles, [&](const Triangle& triangle) {
      return !std::ranges::all_of(triangle.corners, [&](Cell cell) { return box.contains(cell); });
    });
  }
  return triangles;
}

std::vector<Polygon> convex_polys_from_triangles(std::span<const Triangle> triangles) {
  std::vector<const Triangle*> unused;
  for (const Triangle& triangle : triangles) unused.push_back(&triangle);

  std::vector<Polygon> polygons;
  while (!unused.empty()) {
    // Of equally large triangles the earliest in the list wins. It leaves `unused` before growing,
    // so it cannot absorb itself, and each triangle ends up in exactly one polygon.
    const Triangle* largest = std::ranges::max(
        unused, {}, [](const Triangle* triangle) { return doubled_area(*triangle); });
    std::erase(unused, largest);
    polygons.push_back(grow_polygon(*largest, unused));
  }
  return polygons;
}

Triangulation Delaunay_Triangulate(std::span<const Cell> points, const Region& box, Border border) {
  Triangulation result{.triangles = delaunay_bowyer_watson(points, box, border)};
  result.polygons = convex_polys_from_triangles(result.triangles);
  return result;
}

}  // namespace mv
