#pragma once

namespace mv {

/// Each step: carries on the lock-picking game, if one is open.
void Lockpicking_Step();

/// For the HUD. It draws nothing unless a lock is being picked.
void Draw_Lockpicking();
/// Whether the lock-picking game is open.
bool picking_a_lock();

}  // namespace mv
