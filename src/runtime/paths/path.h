#pragma once

#include <span>
#include <vector>

#include "runtime/math.h"

namespace rt {

class Instance;

/// Points joined by straight lines.
class Path {
 public:
  Path() = default;
  explicit Path(std::span<const Vec2> points);

  void add(Vec2 point);
  /// Joins the last point to the first by adding the first again.
  void close();
  void clear();

  std::span<const Vec2> points() const { return points_; }
  int size() const { return static_cast<int>(points_.size()); }
  bool empty() const { return points_.empty(); }
  Vec2 operator[](int index) const { return points()[index]; }

  double length() const { return empty() ? 0 : distances_.back(); }
  /// The position `share` of its length from the start, held to [0, 1]; (0, 0) on an empty path.
  Vec2 at(double share) const;

 private:
  std::vector<Vec2> points_;
  std::vector<double> distances_;  ///< from the start to each point
};

/// Carries an instance along a path. The instance holds it and calls `carry` in its step.
class PathFollower {
 public:
  void start(Path path, double pixels_per_frame = 0);
  void stop() { path_.clear(); }
  bool following() const { return !path_.empty(); }
  const Path& path() const { return path_; }

  /// Moves `position` on by `speed` and puts `rider` there, facing the way it moved.
  void carry(Instance& rider);

  double position = 0;  ///< share of the path behind it; may be set at will
  double speed = 0;     ///< pixels per frame

 private:
  Path path_;
};

}  // namespace rt
