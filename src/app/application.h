#pragma once

#include <optional>

#include "app/boot.h"
#include "core/game.h"
#include "runtime/runtime.h"

namespace mv {

/// The whole game on a runtime of its own: every class bound, every room added, and the start-up
/// room entered. Run its frames through `runtime()`.
class Application {
 public:
  /// `stay_in_editor` stops at the level editor on the way to the title. Throws `rt::StartupError`,
  /// and `rt::FatalError` where another copy of the game owns the save folder.
  explicit Application(const rt::RuntimeOptions& options, bool stay_in_editor = false);
  /// For a look at what the game is made of, with no frame run: it claims no save folder, so that
  /// such looks never stand in a player's way.
  struct Unplayed {};
  Application(const rt::RuntimeOptions& options, Unplayed);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  rt::Runtime& runtime() { return runtime_; }

 private:
  void add_rooms(bool stay_in_editor);

  std::optional<SaveFolderClaim> save_folder_;  // first, since a copy that may not play stops there
  rt::Runtime runtime_;
  Game game_;
};

}  // namespace mv
