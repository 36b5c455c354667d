#include "runtime/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "runtime/image.h"
#include "runtime/platform/event_pump.h"
#include "runtime/platform/system.h"
#include "runtime/platform/window_size.h"
#include "runtime/startup_error.h"

namespace rt {
namespace {

/// The display's room for windows, less its panels and docks.
std::optional<SDL_Rect> usable_area() {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return std::nullopt;
  return room;
}

/// The wanted size, or the largest of its shape that the room has space for; but not made smaller
/// than the game takes, even where there is less room.
WindowSize fitted_into(WindowSize wanted, const SDL_Rect& room) {
  const double share = std::min({1.0, static_cast<double>(room.w) / wanted.width,
                                 static_cast<double>(room.h) / wanted.height});
  const auto side = [share](int wanted_side, int smallest) {
    return std::max(static_cast<int>(wanted_side * share), std::min(wanted_side, smallest));
  };
  return {side(wanted.width, smallest_window.width), side(wanted.height, smallest_window.height)};
}

WindowSize fitted_to_desktop(WindowSize wanted) {
  const std::optional<SDL_Rect> room = usable_area();
  return room ? fitted_into(wanted, *room) : wanted;
}

/// The usable area less the frame that a window manager has put round a window just shown: the
/// room for what is inside the frame. None where no frame shows. A manager tells of its frame only
/// once it has taken the window in, so this waits a moment for that: only ask where one runs.
std::optional<SDL_Rect> room_inside_the_frame(SDL_Window* window) {
  constexpr Uint32 patience = 300;  // ms
  constexpr Uint32 pause = 10;
  const std::optional<SDL_Rect> room = usable_area();
  if (!room) return std::nullopt;
  const Uint32 since = SDL_GetTicks();
  do {
    SDL_PumpEvents();  // which reads what the manager says; the events wait for the game
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0) {
      return SDL_Rect{room->x + left, room->y + top, room->w - left - right,
                      room->h - top - bottom};
    }
    SDL_Delay(pause);
  } while (SDL_GetTicks() - since < patience);
  return std::nullopt;
}

WindowSize choose_size(const RuntimeOptions& options) {
  const WindowSize wanted = options.window.value_or(WindowSize{});
  return options.video == VideoBackend::window ? fitted_to_desktop(wanted) : wanted;
}

/// The top left corner of a window of that size in the middle of the usable area, where no panel
/// covers it.
SDL_Point centred_on_desktop(WindowSize size) {
  const std::optional<SDL_Rect> room = usable_area();
  if (!room) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  return {room->x + (room->w - size.width) / 2, room->y + (room->h - size.height) / 2};
}

SDL_Window* open_window(const RuntimeOptions& options, WindowSize size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  Uint32 flags = SDL_WINDOW_OPENGL;
  SDL_Point corner{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
  if (options.video == VideoBackend::window) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    corner = centred_on_desktop(size);
  }
  return SDL_CreateWindow(options.title.c_str(), corner.x, corner.y, size.width, size.height,
                          flags);
}

void show_icon(SDL_Window* window, const std::filesystem::path& file) {
  std::optional<Image> icon = load_png(file);
  if (!icon) return;
  constexpr int bytes = sizeof(Pixel);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels().data(), icon->width(), icon->height(),
                                         bytes * 8, icon->width() * bytes, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// Finding no display, SDL quietly settles for a driver that shows nothing.
bool fell_back_to_nowhere() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* const asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked_for && driver == asked_for) return false;
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Window::Video::Video(bool on_display) {
  if (on_display) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // Off the display nobody reads the event that SDL would make of Ctrl+C.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, on_display ? "0" : "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const platform::QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (!fell_back_to_nowhere()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw StartupError("There is no display to open the game's window on.");
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_Quit();
}

Window::Window(const RuntimeOptions& options)
    : video_(options.video == VideoBackend::window),
      size_(choose_size(options)),
      window_(open_window(options, size_), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) {
    throw StartupError(
        fmt::format("The game needs OpenGL 3.3, which is not available ({}).", SDL_GetError()));
  }
  if (options.video != VideoBackend::window) return;
  managed_ = platform::window_manager_runs(window_.get());
  if (options.fullscreen) {
    const SDL_Point corner = centred_on_desktop(size_);  // where it goes on leaving full screen
    if (corner.x != SDL_WINDOWPOS_CENTERED) windowed_ = {corner.x, corner.y, size_};
    fill_the_display();
  } else if (managed_) {
    fit_with_its_frame();
  }
  attach_to_display();
  show_icon(window_.get(), options.assets / "icon.png");
  // So that a copy of the game kept out of the folder can show its box over this window.
  if (const std::optional<std::string> folder = platform::folder_identity(options.storage)) {
    platform::mark_x11_window_with_folder(window_.get(), *folder);
  }
}

Window::~Window() = default;

void Window::fit_with_its_frame() {
  const std::optional<SDL_Rect> room = room_inside_the_frame(window_.get());
  if (!room) return;
  size_ = fitted_into(size_, *room);
  SDL_SetWindowSize(window_.get(), size_.width, size_.height);
  SDL_SetWindowPosition(window_.get(), room->x + (room->w - size_.width) / 2,
                        room->y + (room->h - size_.height) / 2);
}

void Window::fill_the_display() {
  if (managed_) return;  // which grants the full screen that SDL asks it for
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) != 0) return;
  platform::place_x11_window(window_.get(), display.x, display.y, display.w, display.h);
}

void Window::attach_to_display() {
  // The picture is scaled to the window; below this its smallest text would break up again.
  SDL_SetWindowMinimumSize(window_.get(), std::min(size_.width, smallest_window.width),
                           std::min(size_.height, smallest_window.height));
  SDL_StopTextInput();                         // or a held letter may bring up an input method
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the game plays without pads if this fails
  pump_ = std::make_unique<platform::EventPump>(
      window_.get(), Vec2{static_cast<double>(size_.width), static_cast<double>(size_.height)});

  SDL_DisplayMode mode{};
  synchronised_ = SDL_GL_SetSwapInterval(1) == 0;
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  if (synchronised_ && mode.refresh_rate > 0) display_rate_ = mode.refresh_rate;
}

Vec2 Window::drawable_size() const { return platform::drawable_size_of(window_.get()); }

FrameFit Window::frame_fit() const { return platform::frame_fit_of(window_.get()); }

std::vector<Event> Window::poll() { return pump_ ? pump_->poll() : std::vector<Event>{}; }

void Window::present(bool wait_for_display) {
  if (!pump_) return;
  if (wait_for_display != synchronised_) SDL_GL_SetSwapInterval(wait_for_display ? 1 : 0);
  synchronised_ = wait_for_display;
  SDL_GL_SwapWindow(window_.get());
}

void Window::set_fullscreen(bool fullscreen) {
  if (!pump_) return;
  const bool was_fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  if (fullscreen && !was_fullscreen) {
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.size.width, &windowed_.size.height);
  }
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (fullscreen) {
    fill_the_display();
  } else if (was_fullscreen && !managed_) {
    platform::place_x11_window(window_.get(), windowed_.x, windowed_.y, windowed_.size.width,
                               windowed_.size.height);
  }
}

void Window::show_cursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Window::allow_screen_saver(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void Window::rumble(const Rumble& rumble) {
  if (pump_) pump_->rumble(rumble);
}

}  // namespace rt
