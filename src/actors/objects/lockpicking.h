#pragma once

namespace mv {

/// For the HUD. It draws nothing unless a lock is being picked.
void Draw_Lockpicking();

}  // namespace mv
