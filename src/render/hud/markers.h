#pragma once

namespace mv {

/// What hangs over things in the room, at the window's resolution: the casting ring, locks, the
/// sanity bubble, health bars, speech and floating texts.
void draw_markers();

}  // namespace mv
