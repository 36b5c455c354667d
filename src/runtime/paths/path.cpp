/*
 * Measures a line of points as it grows and carries an instance along it. `add` keeps the running
 * distance to each point, `at` looks a place up among those distances, and `carry` turns speed
 * into a share of the length.
 */
#include "runtime/paths/path.h"

#include "runtime/world/instance.h"

namespace rt {

Path::Path(std::span<const Vec2> points) {
  for (const Vec2 point : points) add(point);
}

void Path::add(Vec2 point) {
  // Goes before the point is stored, since `empty` and `back` must still speak of the points
  // before it.
  distances_.push_back(empty() ? 0 : length() + distance(points_.back(), point));
  points_.push_back(point);
}

void Path::close() {
  if (!empty()) add(points_.front());
}

void Path::clear() {
  points_.clear();
  distances_.clear();
}

Vec2 Path::at(double share) const {
  if (empty()) return {};
  const double travelled = std::max(0.0, share) * length();
  // The first point farther than `travelled`; the first distance is 0, so `ahead` is at least 1.
  // With distances 0, 30 and 70, travelling 50 gives 2 and a place half way between the last two.
  // Coinciding points are skipped together, so the divisor is never 0.
  const auto ahead = std::ranges::upper_bound(distances_, travelled) - distances_.begin();
  if (ahead == size()) return points_.back();
  const double behind = distances_[ahead - 1];
  return lerp(points_[ahead - 1], points_[ahead],
              (travelled - behind) / (distances_[ahead] - behind));
}

void PathFollower::start(Path path, double pixels_per_frame) {
  path_ = std::move(path);
  position = 0;
  speed = pixels_per_frame;
}

void PathFollower::carry(Instance& rider) {
  if (!following()) return;
  if (path_.length() > 0) position += speed / path_.length();
  position = std::clamp(position, 0.0, 1.0);
  const Vec2 to = path_.at(position);
  if (to != rider.position()) rider.direction = direction_to(rider.position(), to);
  rider.move_to(to);
}

}  // namespace rt
