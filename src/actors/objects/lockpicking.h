#pragma once

// Five pins are pushed up past the shear line, from the right, without jostling those already set.

#include <array>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

class door;

/// The one game of a floor. Lifts and positions are in window pixels.
struct Lockpicking {
  static constexpr int pins = 5;

  Handle<door> lock_id;  ///< empty while no game is open
  std::array<double, pins> lockpin{};
  double lockpick_x = 0;  ///< where the pick is held, far to the right of its tip
  double lockpick_y = 0;
};
inline Lockpicking& lockpicking() { return floor_state<Lockpicking>(); }

void Lockpicking_Init();
/// Closes the game and scrambles the pins.
void Lock_Reset();
/// Opens the game on a door, unless one is open already.
void start_picking(const door& locked);
/// Each step: carries on the lock-picking game, if one is open.
void Lockpicking_Step();

/// For the HUD. It draws nothing unless a lock is being picked.
void Draw_Lockpicking();
/// Whether the lock-picking game is open.
inline bool picking_a_lock() { return !lockpicking().lock_id.empty(); }

}  // namespace mv
