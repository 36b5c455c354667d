#pragma once

// What a floor does while the system has the game in the background.

namespace mv {

/// Each step: while the system pauses the game, holds it behind the inventory and a cover.
void Pause_Check();

/// The controller's event for `ControllerAlarm::regain_focus`. Surfaces may have been lost
/// meanwhile, so they are all made and painted again.
void return_from_pause();

}  // namespace mv
