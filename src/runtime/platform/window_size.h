#pragma once

#include "runtime/math.h"

struct SDL_Window;

namespace rt::platform {

/// A window's size, and that of what is drawn in it, as the display really has them. SDL takes a
/// full screen that it asked for as granted, but with no window manager to grant it an X window
/// keeps the size it had.
Vec2 window_size_of(SDL_Window* window);
Vec2 drawable_size_of(SDL_Window* window);

}  // namespace rt::platform
