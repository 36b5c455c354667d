/*
 * Bridges SDL and Xlib for the few things where SDL's own record of a window may differ from the X
 * server's. Each X11 path first gets the native handles out of the SDL window, and gives way to a
 * neutral answer or does nothing when there are none. Size queries share one helper, which tries
 * the server and then the SDL function passed to it. Nothing is cached, so each call sees the
 * window as it is then.
 */
#include "runtime/platform/window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

#include "runtime/platform/x11_manager.h"

namespace rt::platform {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Borrowed handles: SDL owns both, so they are never closed here and must not outlive the SDL
// window.
struct X11Window {
  Display* display = nullptr;
  ::Window window = 0;
};

std::optional<X11Window> x11_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout the caller was built with, and the query fails if
  // it is not filled in.
  SDL_VERSION(&info.version);
  // A build with X11 support may still run on another driver, and then the `x11` member of the
  // union holds nothing meaningful.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

#endif

/// Asks the X server, but only while SDL may be wrong: the round trip is not free.
std::optional<Vec2> x11_size_in_full_screen([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test catches both kinds of full
  // screen.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) return std::nullopt;
  const std::optional<X11Window> x11 = x11_of(window);
  if (!x11) return std::nullopt;
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  // Xlib returns zero here on failure, the reverse of SDL's habit; the caller then falls back to
  // SDL's size.
  if (XGetGeometry(x11->display, x11->window, &root, &x, &y, &width, &height, &border, &depth) ==
      0) {
    return std::nullopt;
  }
  return Vec2{static_cast<double>(width), static_cast<double>(height)};
#else
  return std::nullopt;
#endif
}

/// The size that SDL gives, where it may be believed: in full screen on X11 the server is asked.
Vec2 size_as_sdl_says(SDL_Window* window, void (*size_of)(SDL_Window*, int*, int*)) {
  // If SDL believes 1920x1080 but the X window stayed at 1280x720, this returns 1280x720.
  if (const std::optional<Vec2> size = x11_size_in_full_screen(window)) return *size;
  int width = 0;
  int height = 0;
  size_of(window, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

Vec2 window_size_of(SDL_Window* window) { return size_as_sdl_says(window, SDL_GetWindowSize); }

// SDL draws an X window in its own pixels, so in full screen the two are the same.
Vec2 drawable_size_of(SDL_Window* window) {
  return size_as_sdl_says(window, SDL_GL_GetDrawableSize);
}

FrameFit frame_fit_of(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 ? FrameFit::own_shape
                                                                   : FrameFit::whole_window;
}

bool window_manager_runs([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const std::optional<X11Window> x11 = x11_of(window);
  // True makes `Window` leave full screen to SDL rather than place the window itself.
  if (!x11) return true;
  return manager_runs_on(x11->display);
#else
  return true;
#endif
}

void mark_x11_window_with_folder([[maybe_unused]] SDL_Window* window,
                                 [[maybe_unused]] const std::string& folder) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (const std::optional<X11Window> x11 = x11_of(window)) {
    mark_with_folder(x11->display, x11->window, folder);
  }
#endif
}

void place_x11_window([[maybe_unused]] SDL_Window* window, [[maybe_unused]] int x,
                      [[maybe_unused]] int y, [[maybe_unused]] int width,
                      [[maybe_unused]] int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const std::optional<X11Window> x11 = x11_of(window);
  if (!x11) return;
  // Both sides must be positive: a negative one would wrap to a huge unsigned value, and X rejects
  // zero.
  XMoveResizeWindow(x11->display, x11->window, x, y, static_cast<unsigned>(width),
                    static_cast<unsigned>(height));
  // Xlib buffers requests, so without this the move could wait until some later call sends it.
  XFlush(x11->display);
#endif
}

}  // namespace rt::platform
