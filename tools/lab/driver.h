#pragma once

#include <functional>
#include <string_view>

#include "app/application.h"
#include "runtime/input/events.h"

namespace mv::lab {

/// The real game, worked through the events that a platform would send.
class Driver {
 public:
  explicit Driver(const rt::RuntimeOptions& options, bool stay_in_editor = false)
      : game_(options, stay_in_editor) {}

  rt::Runtime& runtime() { return game_.runtime(); }

  /// Throws `Failure` after a fatal report. Once the game has ended no frame runs.
  void wait(int frames = 1);
  /// Runs the frame that delivers it.
  void send(const rt::Event& event);
  void tap(rt::Key key);
  void click(rt::MouseButton button = rt::MouseButton::left);

  /// Runs until "title", "editor", "floor" or "game_over" shows.
  void until(std::string_view screen);
  /// Through the title and on to a loaded floor.
  void start_class(std::string_view title);
  void start_slot(int slot);

 private:
  void wait_for(std::string_view what, const std::function<bool()>& reached);
  void open_character_list();
  void begin(std::optional<int> row, std::string_view wanted);

  mv::Application game_;
};

/// Whether a floor has loaded and is being played.
bool on_floor();

}  // namespace mv::lab
