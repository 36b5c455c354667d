#pragma once

#include <optional>

#include "core/basics.h"

namespace mv {

/// The facing for an angle from 0 to 360. A diagonal counts as the facing before it.
constexpr Side aim_direction(double angle) {
  if (angle <= 45 || angle > 315) return Side::right;
  if (angle <= 135) return Side::up;
  return angle <= 225 ? Side::left : Side::down;
}

/// The same, but none for an exact diagonal.
constexpr std::optional<Side> strict_facing(double angle) {
  if (angle == 45 || angle == 135 || angle == 225 || angle == 315) return std::nullopt;
  return aim_direction(angle);
}

constexpr Side find_fdir(double angle) { return strict_facing(angle).value_or(Side::right); }

}  // namespace mv
