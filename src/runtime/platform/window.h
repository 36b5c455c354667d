#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/graphics/style.h"
#include "runtime/host/haptics.h"
#include "runtime/input/events.h"
#include "runtime/options.h"

struct SDL_Window;

namespace rt {

namespace platform {
class EventPump;
}

/// A window, on the display or off it, whose OpenGL context is current while it lives.
class Window {
 public:
  /// Throws `StartupError`.
  explicit Window(const RuntimeOptions& options);
  ~Window();

  /// The size it was given when it opened, which the game is laid out for.
  WindowSize size() const { return size_; }
  /// Its present size in the display's own pixels.
  Vec2 drawable_size() const;
  /// How the game's frame is shown in it.
  FrameFit frame_fit() const;
  /// The display's frames a second; none without vertical sync.
  std::optional<double> display_rate() const { return display_rate_; }

  /// Off the display there are no events and nothing is presented.
  std::vector<Event> poll();
  void present(bool wait_for_display);

  void set_fullscreen(bool fullscreen);
  void show_cursor(bool visible);
  void allow_screen_saver(bool allowed);
  void rumble(const Rumble& rumble);

 private:
  /// SDL's video, from first use to last.
  struct Video {
    explicit Video(bool on_display);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  /// A window manager's frame may leave the bottom of the window off the screen: the window is
  /// made smaller, and centred, so that it fits with its frame.
  void fit_with_its_frame();
  /// Without a window manager nobody grants a full screen: the window takes the display itself.
  void fill_the_display();
  void attach_to_display();

  Video video_;
  WindowSize size_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<platform::EventPump> pump_;  ///< null off the display
  std::optional<double> display_rate_;
  bool synchronised_ = false;
  bool managed_ = true;  ///< a window manager looks after the display
  struct Placement {
    int x = 0;
    int y = 0;
    WindowSize size;
  } windowed_;  ///< where the window stood before it last took the full screen
};

}  // namespace rt
