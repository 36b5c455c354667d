#include "runtime/platform/window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace rt::platform {
namespace {

/// Asks the X server, but only while SDL may be wrong: the round trip is not free.
std::optional<Vec2> x11_size_in_full_screen([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                   &border, &depth) == 0) {
    return std::nullopt;
  }
  return Vec2{static_cast<double>(width), static_cast<double>(height)};
#else
  return std::nullopt;
#endif
}

}  // namespace

Vec2 window_size_of(SDL_Window* window) {
  if (const std::optional<Vec2> size = x11_size_in_full_screen(window)) return *size;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 drawable_size_of(SDL_Window* window) {
  // SDL draws an X window in its own pixels.
  if (const std::optional<Vec2> size = x11_size_in_full_screen(window)) return *size;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace rt::platform
