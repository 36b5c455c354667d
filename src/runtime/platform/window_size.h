#pragma once

#include <string>

#include "runtime/graphics/style.h"
#include "runtime/math.h"

struct SDL_Window;

namespace rt::platform {

/// A window's size, and that of what is drawn in it, as the display really has them. SDL takes a
/// full screen that it asked for as granted, but with no window manager to grant it an X window
/// keeps the size it had.
Vec2 window_size_of(SDL_Window* window);
Vec2 drawable_size_of(SDL_Window* window);

/// A window shows the game over all of it, as a start at its size would lay the game out; a full
/// screen, whose shape nobody chose, keeps the game's shape between bars.
FrameFit frame_fit_of(SDL_Window* window);

/// Whether a window manager looks after the window's display, by the check window that a running
/// one names on the root window and again on that window itself. True off X11, where there is no
/// asking.
bool window_manager_runs(SDL_Window* window);

/// Marks an X window with the folder that the program keeps its files in (`mark_with_folder`).
/// Nothing off X11.
void mark_x11_window_with_folder(SDL_Window* window, const std::string& folder);

/// Where there is no manager to do it: moves and sizes the X window itself, whatever SDL holds it
/// to be. Nothing off X11.
void place_x11_window(SDL_Window* window, int x, int y, int width, int height);

}  // namespace rt::platform
