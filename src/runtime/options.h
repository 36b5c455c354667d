#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/host/os.h"

namespace rt {

struct Assets;

enum class VideoBackend {
  none,       ///< draw events run, but no pixel is made
  offscreen,  ///< real OpenGL without a display
  window,     ///< also brings the real keyboard, mouse, pads and dialogs
};

enum class AudioBackend {
  none,
  loopback,  ///< mixed frame by frame into `Runtime::recording`
  device,    ///< falls back to silence without a sound card
};

struct WindowSize {
  int width = 1400;
  int height = 840;
};

/// The window sizes that the game takes. In a smaller window its smallest text, the counts in the
/// bag, would lose strokes: half the default size is the least that keeps them all.
inline constexpr WindowSize smallest_window{700, 420};
inline constexpr WindowSize largest_window{8192, 8192};

/// Reads "1400x840"; none when it is malformed or outside `smallest_window` to `largest_window`.
std::optional<WindowSize> parse_window_size(std::string_view text);

/// The defaults suit a test: no window, no sound, a fixed clock and a fixed seed.
struct RuntimeOptions {
  std::filesystem::path assets;   ///< the baked assets; empty for no sprites or sounds at all
  std::filesystem::path storage;  ///< the player's files; empty for the working directory
  std::string title;
  /// None: the default size, or the largest of its shape that fits the display.
  std::optional<WindowSize> window;
  bool fullscreen = false;
  Os os = Os::linux;
  bool debug = false;
  VideoBackend video = VideoBackend::none;
  AudioBackend audio = AudioBackend::none;
  /// Every frame counts as 1 / this many seconds and none waits. None: the real clock.
  std::optional<double> fixed_fps = 60;
  /// Seeds `rng()` and is the first `fresh_seed`. None: different on every run.
  std::optional<std::int64_t> seed = 0;
  /// What `load_assets` made of `assets`, to share among runtimes. Null: it is read anew.
  std::shared_ptr<const Assets> loaded_assets;
};

/// The baked assets beside the running program, or where `cmake --install` puts them.
/// Throws `StartupError`.
std::filesystem::path find_assets();

}  // namespace rt
