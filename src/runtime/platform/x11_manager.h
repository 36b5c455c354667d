#pragma once

// Declared as Xlib declares it, so that Xlib's macros stay out of whoever includes this.
struct _XDisplay;

namespace rt::platform {

/// The format of a property of numbers or windows, whose values Xlib hands over as longs.
inline constexpr int x11_longs = 32;

/// Whether a window manager looks after the display: a running one names a check window on the root
/// window, and again on that window itself. One that was killed may leave the root naming a window
/// that is gone, which counts as none.
bool manager_runs_on(_XDisplay* display);

}  // namespace rt::platform
