/*
 * Plays the game from outside by pushing input events and running frames until an awaited state
 * shows. Everything goes through `wait`, which runs the frames and turns a fatal report into a
 * `Failure`; `send`, `tap` and `click` add input, and `wait_for` repeats it up to a limit.
 * Starting a character chains these: reach the title, open its list, pick a row, then wait for the
 * floor.
 */
#include "lab/driver.h"

#include <fmt/core.h>

#include "core/dungeon.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "core/objects.h"
#include "lab/commands.h"
#include "runtime/runtime.h"
#include "runtime/world/world.h"
#include "title/title_screen.h"

namespace mv::lab {
namespace {

constexpr int longest_wait = 3600;

}  // namespace

bool on_floor() { return mv::in_dungeon() && !mv::flow().show_loading; }

void Driver::wait(int frames) {
  for (; frames > 0 && runtime().running(); --frames) runtime().frame();
  if (mv::errors().force_crash) throw Failure("fatal report: " + mv::errors().Error_Log.back());
}

void Driver::send(const rt::Event& event) {
  runtime().push(event);
  wait();
}

void Driver::tap(rt::Key key) {
  // Press and release are sent in separate frames, so a tap takes two.
  for (const bool down : {true, false}) send(rt::KeyEvent{key, down});
}

void Driver::click(rt::MouseButton button) {
  for (const bool down : {true, false}) send(rt::MouseButtonEvent{button, down});
}

// Tests before it runs a frame, so a state already reached costs none. The count rises even when
// the game has ended and `wait` runs nothing, so the loop still ends in a `Failure`.
void Driver::wait_for(std::string_view what, const std::function<bool()>& reached) {
  for (int waited = 0; !reached(); ++waited) {
    if (waited == longest_wait) throw Failure(fmt::format("{} never showed", what));
    wait();
  }
}

void Driver::until(std::string_view screen) {
  if (screen == "floor") {
    wait_for("the floor", on_floor);
  } else if (screen == "game_over") {
    wait_for("game over", [] { return rt::any_of(mv::Obj::game_over); });
  } else if (screen == "title" || screen == "editor") {
    wait_for(screen, [screen] { return rt::world().room().name == screen; });
  } else {
    throw UsageError(fmt::format("there is no screen called \"{}\"", screen));
  }
}

void Driver::open_character_list() {
  if (rt::world().room().name == "editor") tap(rt::Key::f1);
  until("title");
  wait_for("the character list", [this] {
    // The test itself acts: it clicks again each round until the list is ready. Such a round takes
    // three frames, two for the click and one in `wait_for`.
    if (!mv::title_list_ready()) click();
    return mv::title_list_ready();
  });
}

void Driver::begin(std::optional<int> row, std::string_view wanted) {
  // An empty row means that the title has no such entry, which counts as a failure of the game and
  // not as misuse.
  if (!row) throw Failure(fmt::format("the title does not list {}", wanted));
  mv::Begin_Game(*row);
  until("floor");
}

void Driver::start_class(std::string_view title) {
  open_character_list();
  begin(mv::find_title_row(title), title);
}

void Driver::start_slot(int slot) {
  open_character_list();
  begin(mv::find_saved_row(slot), fmt::format("slot {}", slot));
}

}  // namespace mv::lab
