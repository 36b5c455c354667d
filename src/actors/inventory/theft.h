#pragma once

namespace mv {

/// The thieves take everything that the player has.
void Steal_Inventory();
/// Gives it all back. Does nothing when nothing was stolen.
void Unsteal_Inventory();

}  // namespace mv
