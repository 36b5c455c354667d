#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/basics.h"

namespace mv {

/// A cell as a point, still measured in cells.
constexpr Vec2 point_of(Cell cell) { return {1.0 * cell.x, 1.0 * cell.y}; }

/// A triangle and the circle through its corners.
struct Triangle {
  /// The corners must not lie on one line.
  Triangle(Cell a, Cell b, Cell c);

  std::array<Cell, 3> corners;
  Vec2 centre;
  double radius;
};

/// Neighbouring triangles merged into one outline.
struct Polygon {
  std::vector<Cell> corners;
  Vec2 centre;  ///< of the triangle that it grew from
};

struct Triangulation {
  std::vector<Triangle> triangles;  ///< oldest first; the road graph depends on the order
  std::vector<Polygon> polygons;
};

/// What becomes of the triangles that use a corner of the box.
enum class Border { keep, remove };

/// The points are distinct and lie inside the box.
Triangulation Delaunay_Triangulate(std::span<const Cell> points, const Region& box, Border border);
std::vector<Triangle> delaunay_bowyer_watson(std::span<const Cell> points, const Region& box,
                                             Border border);
/// Grows polygons from the largest triangles outward.
std::vector<Polygon> convex_polys_from_triangles(std::span<const Triangle> triangles);

/// Which edge joins the two points, in either direction. Edge n starts at corner n.
std::optional<int> line_on_triangle(Cell from, Cell to, const Triangle& triangle);

}  // namespace mv
