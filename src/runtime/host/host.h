#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/async_event.h"
#include "runtime/host/os.h"
#include "runtime/math.h"
#include "runtime/random.h"

namespace rt {

class Dialogs;
class Pacer;
class StoreServices;
class Window;
struct RuntimeOptions;

/// Local time.
struct DateTime {
  int year = 2000;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// The machine the game runs on: its time, its window and its services.
class Host {
 public:
  /// Without a window, what would change the window is only remembered.
  Host(const RuntimeOptions& options, Window* window);
  ~Host();

  /// How long the last frame took.
  double frame_seconds() const;
  /// Frames a second at most; 60 at first. However high it is, frames still wait for the display.
  double frame_cap() const;
  void set_frame_cap(double frames_per_second);
  /// While this is on, a cap above the display's rate does not wait for the display.
  void set_loading(bool loading);
  /// The frames a second measured over the last second, rounded.
  int fps() const;

  /// Time since start-up. On the fixed clock it moves only between frames.
  double milliseconds() const;
  void set_milliseconds(double milliseconds);
  DateTime now() const;
  /// Stops the calendar at that moment.
  void set_calendar(DateTime moment) { calendar_ = moment; }

  /// A new seed from 0 to 2^31 - 1. With `RuntimeOptions::seed` the first is that one, and the rest
  /// follow from it.
  std::int64_t fresh_seed();

  Os os() const { return os_; }
  void set_os(Os os) { os_ = os; }
  bool debug_mode() const { return debug_mode_; }
  /// The system's pause: the window has lost focus.
  bool is_paused() const { return !focused_; }
  bool has_focus() const { return focused_; }
  void set_focus(bool focused) { focused_ = focused; }

  /// The one size the game sees, whatever becomes of the real window.
  Vec2 window_size() const { return window_size_; }
  bool is_fullscreen() const { return fullscreen_; }
  void set_fullscreen(bool fullscreen);
  /// Whether the screen may dim while nothing is touched.
  bool power_saving() const { return power_saving_; }
  void set_power_saving(bool allowed);

  /// Rumbles the pads. Effects are numbered from 0 to 123: clicks, bumps, impacts, explosions...
  void play_haptic(int effect);
  void stop_haptic();
  std::optional<int> last_haptic() const { return last_haptic_; }

  /// The baked assets, and where the player's files go.
  const std::filesystem::path& assets_folder() const { return assets_; }
  const std::filesystem::path& storage_folder() const { return storage_; }

  Dialogs& dialogs() { return *dialogs_; }
  void set_dialogs(std::unique_ptr<Dialogs> dialogs);
  /// Opens a text prompt and returns the `request` of the event that will answer it.
  int ask_text(std::string_view question, std::string_view suggested);

  StoreServices& store() { return *store_; }
  void set_store(std::unique_ptr<StoreServices> store);

  /// Queues an event for the next frame.
  void post(AsyncEvent event) { posted_.push_back(std::move(event)); }

 private:
  friend class Runtime;

  std::vector<AsyncEvent> take_posted();

  Window* window_;
  std::unique_ptr<Pacer> pacer_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<StoreServices> store_;
  std::vector<AsyncEvent> posted_;
  std::filesystem::path assets_;
  std::filesystem::path storage_;
  std::optional<DateTime> calendar_;
  std::optional<int> last_haptic_;
  std::int64_t next_seed_;
  Random seeds_;
  Vec2 window_size_;
  Os os_;
  int prompts_opened_ = 0;
  bool debug_mode_;
  bool fullscreen_;
  bool focused_ = true;
  bool power_saving_ = true;
};

/// The running game's host.
Host& host();

/// The first line of every program of the game. A write past the system's limit on a file's size
/// then fails as any other, to be told, where the system would end the program in mid-write.
/// Where the program was started without standard input, output or error, as some desktops start
/// it, opens them on nothing. Else the first files it opens would take their numbers: its lock or
/// its log would then be written to as standard error, and be handed on as that to the programs it
/// starts.
void start_program();

/// Writes a line for whoever works on the game: to standard error, or to the log that
/// `log_debug_output` asks for.
void debug_output(std::string_view line);

/// Something went wrong that the player should hear of: writes the line to standard error, and
/// to the debug log when there is one.
void report_failure(std::string_view line);

/// Sends the debug output to the file `name` in the storage folder instead of standard error. The
/// lines are held until `start_debug_log` makes the file, so that a copy of the game that stops
/// before then leaves the folder as it was.
void log_debug_output(std::filesystem::path name);

/// Makes the file asked for by `log_debug_output`, first keeping the one of the run before as
/// NAME.previous.EXT, and writes the held lines to it. Does nothing when no log was asked for. A
/// link, a pipe or anything but a plain file in its place is left as it is, and no log is kept:
/// gives what the player should be told then, which has gone to standard error too.
std::optional<std::string> start_debug_log();

/// The game cannot go on: logs the text, shows it in a message box and throws `FatalError`.
[[noreturn]] void fatal_error(std::string_view text);
/// The same before the runtime is made: the box then stands alone, with no window of the game's.
[[noreturn]] void fatal_error_at_start(const RuntimeOptions& options, std::string_view text);

}  // namespace rt
