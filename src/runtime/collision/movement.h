#pragma once

#include "runtime/collision/probe.h"

namespace rt {

/// Reflects the motion of `self` off the face of whatever its next move would meet, keeping its
/// speed. When it already overlaps an obstacle it first goes back towards `previous`.
/// Returns whether it bounced.
bool bounce(Instance& self, const Target& obstacles = Target::solids());

/// Moves along `direction`, a pixel at a time and `reach` at most, until it overlaps no obstacle.
void move_outside(Instance& self, double direction, double reach,
                  const Target& obstacles = Target::solids());

/// Moves along `direction`, `reach` at most, stopping short of the first obstacle. It stays where
/// it is when it already overlaps one.
void move_to_contact(Instance& self, double direction, double reach,
                     const Target& obstacles = Target::solids());

}  // namespace rt
