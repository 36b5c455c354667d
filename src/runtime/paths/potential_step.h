#pragma once

#include "runtime/collision/probe.h"

namespace rt {

struct Steering {
  double max_turn = 30;   ///< degrees a step
  double look_step = 10;  ///< degrees between the directions it tries
  double look_ahead = 3;  ///< steps that must be free in a direction
  bool turn_on_spot = true;
};

/// One step of `length` pixels towards `goal`, veering round obstacles; it sets `direction`.
/// Returns whether `self` stands on the goal.
bool potential_step(Instance& self, Vec2 goal, double length, const Target& obstacles,
                    const Steering& steering = {});

}  // namespace rt
