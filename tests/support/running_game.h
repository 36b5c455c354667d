#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/application.h"
#include "baked_options.h"
#include "core/grids/level_grid.h"
#include "core/progress.h"
#include "folders.h"

namespace mv {

class player;

/// The whole game, booted with a folder of its own for the player's files unless the options name
/// one. Whatever is waited for and never comes throws.
class RunningGame {
 public:
  /// The open part of `hall()`, and where the player starts in it.
  static constexpr Region hall_cells{20, 20, 43, 31};
  static constexpr Cell hall_start{24, 25};

  explicit RunningGame(rt::RuntimeOptions options = rt::test::baked_options(),
                       bool stay_in_editor = false);

  /// A level of one bare room with stairs in its side walls, to put things in and pass to `start`.
  static GridArray hall();

  /// Goes through the title and chooses a class. The floor has yet to load.
  void choose(std::string_view class_title = "Warrior");
  /// The same, and on until the floor has loaded: a generated one, or the one given.
  void start(std::string_view class_title = "Warrior");
  void start(GridArray level, std::string_view class_title = "Warrior");
  /// Continues a stored character.
  void start_slot(int slot);
  /// Leaves the floor as if by that exit, and runs until the next has loaded.
  void leave_by(Exit exit);

  void run_frames(int count) { runtime().run_frames(count); }
  void run_ticks(int ticks) { run_frames(ticks * frames_per_tick); }
  void run_until(const std::function<bool()>& reached);
  void finish_loading();

  /// These run the frames that deliver them.
  void send(const rt::Event& event);
  void tap(rt::Key key);
  void click(rt::MouseButton button = rt::MouseButton::left);

  rt::Runtime& runtime() { return application_.runtime(); }
  static player& hero();

 private:
  static constexpr int frames_per_tick = 2;

  rt::RuntimeOptions with_storage(rt::RuntimeOptions options);
  void open_character_list();

  std::optional<rt::test::TemporaryFolder> folder_;  // none where the options name a folder
  Application application_;
};

}  // namespace mv
