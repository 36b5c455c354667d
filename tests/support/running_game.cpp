/*
 * Plays the whole game from outside, by sending input and running frames until something has come
 * about. Every wait goes through `run_until`, which throws when the game stops or takes too long.
 * Starting goes from the title through `choose` into the dungeon, then `finish_loading` waits for
 * the floor.
 */
#include "support/running_game.h"

#include <stdexcept>
#include <utility>

#include "actors/player/player.h"
#include "app/floor_loader.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "floorgen/level_queries.h"
#include "title/title_screen.h"

namespace mv {

// `folder_` is declared before `application_`, so it is already there for `with_storage` to fill,
// and it outlasts the application that writes into it.
RunningGame::RunningGame(rt::RuntimeOptions options, bool stay_in_editor)
    : application_(with_storage(std::move(options)), stay_in_editor) {}

rt::RuntimeOptions RunningGame::with_storage(rt::RuntimeOptions options) {
  if (options.storage.empty()) options.storage = folder_.emplace().path();
  return options;
}

GridArray RunningGame::hall() {
  GridArray level = empty_level_grid();
  const auto carve = [&level](const Region& cells) {
    level[Layer::wall].fill(cells, Tile::none);
    level[Layer::ground].fill(cells, Tile::flags);
  };
  const auto cut_stairs = [&](rt::ObjectId stairs, Cell cell) {
    carve(Region::around(cell, 0));
    level[Layer::object][cell] = code_of(stairs);
  };
  // Stone comes first, since carving opens cells in it. The stairs go one cell beyond the room, at
  // x = 19 and x = 44, in the row where the player starts.
  level[Layer::wall].fill(Tile::stone);
  carve(hall_cells);
  cut_stairs(Obj::ascend, {hall_cells.x1 - 1, hall_start.y});
  cut_stairs(Obj::decend, {hall_cells.x2 + 1, hall_start.y});
  level[Layer::creature][hall_start] = start_mark;
  return level;
}

void RunningGame::open_character_list() {
  run_until([this] {
    // Clicks only while the list is not there, so that no click lands on it.
    if (!title_list_ready()) click();
    return title_list_ready();
  });
}

void RunningGame::choose(std::string_view class_title) {
  open_character_list();
  Begin_Game(find_title_row(class_title).value());
  run_until(in_dungeon);
}

void RunningGame::start(std::string_view class_title) {
  choose(class_title);
  finish_loading();
}

void RunningGame::start(GridArray level, std::string_view class_title) {
  // Has to be handed over before the class is chosen, for choosing leads straight to the first
  // floor.
  use_level_for_next_floor(std::move(level));
  start(class_title);
}

void RunningGame::start_slot(int slot) {
  open_character_list();
  Begin_Game(find_saved_row(slot).value());
  finish_loading();
}

void RunningGame::leave_by(Exit exit) {
  floor_changer().Transition_Player(exit);
  finish_loading();
}

void RunningGame::run_until(const std::function<bool()>& reached) {
  constexpr int longest_wait = 3600;
  // The condition is asked before each frame, so one already met costs none. At most 3600 frames
  // are run.
  for (int waited = 0; !reached(); ++waited) {
    if (waited == longest_wait || !runtime().running()) {
      throw std::runtime_error("what the test waited for never came");
    }
    runtime().frame();
  }
}

void RunningGame::finish_loading() {
  run_until([] { return in_dungeon() && !flow().show_loading; });
}

void RunningGame::send(const rt::Event& event) {
  runtime().push(event);
  runtime().frame();
}

void RunningGame::tap(rt::Key key) {
  // Press and release get a frame each, so the game sees the key down and then up.
  for (const bool down : {true, false}) send(rt::KeyEvent{key, down});
}

void RunningGame::click(rt::MouseButton button) {
  for (const bool down : {true, false}) send(rt::MouseButtonEvent{button, down});
}

player& RunningGame::hero() {
  player* found = the_player();
  if (found == nullptr) throw std::runtime_error("there is no player");
  return *found;
}

}  // namespace mv
