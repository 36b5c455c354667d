#pragma once

#include <optional>
#include <string>
#include <vector>

// Declared as Xlib declares it, so that Xlib's macros stay out of whoever includes this.
struct _XDisplay;

namespace rt::platform {

/// The format of a property of numbers or windows, whose values Xlib hands over as longs.
inline constexpr int x11_longs = 32;

/// Whether a window manager looks after the display: a running one names a check window on the root
/// window, and again on that window itself. One that was killed may leave the root naming a window
/// that is gone, which counts as none.
bool manager_runs_on(_XDisplay* display);

/// The values of a property of numbers or windows; none where the window has no such property or
/// is gone.
std::vector<unsigned long> numbers_of(_XDisplay* display, unsigned long window,
                                      unsigned long property);

/// Names on a window the folder that its program keeps its files in, by `folder_identity`, so that
/// another copy of the program, kept out of that folder, can find the window of the one in it.
void mark_with_folder(_XDisplay* display, unsigned long window, const std::string& folder);
/// A window that the window manager keeps and that is marked with that folder, if there is one.
std::optional<unsigned long> window_marked_with(_XDisplay* display, const std::string& folder);

}  // namespace rt::platform
