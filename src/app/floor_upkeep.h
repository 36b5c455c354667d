#pragma once

// The floor controller's own bookkeeping.

namespace mv {

/// Each step: the lock-picking game, the system's pause, a scene's camera, the inventory keys, the
/// gold counter, the low-health alarm and levelling up.
void controller_step();

/// Each step while the inventory is closed: moves the phases of the visual effects on.
void Var_Checks();

}  // namespace mv
