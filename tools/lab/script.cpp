// `morvane-lab play`: one command a line. docs/lab.md lists them.

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <ranges>

#include "actors/inventory/bag.h"
#include "actors/player/player.h"
#include "lab/driver.h"
#include "lab/report.h"
#include "lab/script_line.h"
#include "runtime/audio/recording.h"
#include "runtime/files.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/dialogs.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"
#include "runtime/world/instances.h"
#include "runtime/world/object_types.h"

namespace mv::lab {
namespace {

template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

// T has to be spelled out by the caller, as it cannot be deduced from a nested braced list. Every
// value in the list is worked out before the word is looked up.
template <class T>
T one_of(std::string_view word, std::string_view kind, Names<T> names) {
  const auto* entry = std::ranges::find(names, word, &Names<T>::value_type::first);
  return known(entry != names.end() ? std::optional(entry->second) : std::nullopt, kind, word);
}

// Throws Failure, not UsageError: the script may be well formed, but the game is not in the state
// it needs.
mv::player& hero() {
  if (mv::the_player() == nullptr) throw Failure("there is no player");
  return *mv::the_player();
}

// A word that reads as a number becomes one, so a text made of digits alone cannot be passed as
// text.
rt::Value as_value(std::string_view word) {
  const std::optional<double> number = as_number(word);
  return number ? rt::Value(*number) : rt::Value(word);
}

void wait(Driver& game, ScriptLine& line) { game.wait(line.whole()); }

void until(Driver& game, ScriptLine& line) { game.until(line.word()); }

void start(Driver& game, ScriptLine& line) {
  // take() consumes nothing unless the next word matches, so a class name is still whole when
  // rest() reads it, blanks included.
  if (line.take("slot")) return game.start_slot(line.whole());
  game.start_class(line.rest());
}

void key(Driver& game, ScriptLine& line) {
  // The ending has to come off first, because rest() takes everything left. "key w down" sends the
  // press alone and "key w" a full tap. In "key up" there is no word before the last, so "up" is
  // the key's name.
  const std::optional<bool> down = line.take_last_down_or_up();
  const std::string_view name = line.rest();
  const rt::Key key = known(rt::key_named(name), "key", name);
  if (down) return game.send(rt::KeyEvent{key, *down});
  game.tap(key);
}

void pointer(Driver& game, ScriptLine& line) { game.send(rt::MouseMoveEvent{line.point()}); }

void click(Driver& game, ScriptLine& line) {
  using enum rt::MouseButton;
  // With "down" or "up" at the end only that half is sent, which lets a script move the pointer
  // between press and release.
  const std::optional<bool> down = line.take_last_down_or_up();
  const auto button = one_of<rt::MouseButton>(
      line.word(), "button", {{"left", left}, {"right", right}, {"middle", middle}});
  if (down) return game.send(rt::MouseButtonEvent{button, *down});
  game.click(button);
}

void wheel(Driver& game, ScriptLine& line) { game.send(rt::WheelEvent{line.whole()}); }

void touch(Driver& game, ScriptLine& line) {
  using enum rt::TouchEvent::Phase;
  // The words come in the order pointer, x, y, phase, as in "touch 0 40 60 down", so the reads
  // below must keep their order.
  rt::TouchEvent event;
  event.pointer = line.whole();
  event.position = line.point();
  event.phase = one_of<rt::TouchEvent::Phase>(line.word(), "touch phase",
                                              {{"down", down}, {"move", move}, {"up", up}});
  game.send(event);
}

void pad(Driver& game, ScriptLine& line) {
  const std::string_view name = line.word();
  const double value = line.number();
  // A pad is plugged in on first use, so scripts need no command for it. This happens before the
  // name is checked.
  if (!rt::input().pad(0).connected()) game.send(rt::PadPlugEvent{});
  if (const auto axis = rt::pad_axis_named(name)) {
    return game.send(rt::PadAxisEvent{.axis = *axis, .value = value});
  }
  const rt::PadButton button = known(rt::pad_button_named(name), "pad control", name);
  // Any value but 0 presses a button: 0.5 counts as down.
  game.send(rt::PadButtonEvent{.button = button, .down = value != 0});
}

void focus(Driver& game, ScriptLine& line) {
  game.send(rt::FocusEvent{one_of<bool>(line.word(), "focus", {{"on", true}, {"off", false}})});
}

void answer(Driver& game, ScriptLine& line) {
  game.runtime().scripted_dialogs().answer(std::string(line.rest()));
}

void spawn(Driver& /*game*/, ScriptLine& line) {
  const std::string_view name = line.word();
  std::optional<rt::ObjectId> type = rt::object_types().find(name);
  // A number wins over a name. It may lie outside the table, hence the check of exists() before it
  // is used; both kinds of miss end in the same error.
  if (const auto number = as_number(name)) type = rt::ObjectId{rt::nearest_int(*number)};
  if (type && !rt::object_types().exists(*type)) type.reset();
  const rt::ObjectId object = known(type, "object", name);
  // The point is an offset from the player, not a place in the room: "16 0" puts the object 16 to
  // the right.
  rt::spawn(object, hero().position() + line.point());
}

void give(Driver& /*game*/, ScriptLine& line) {
  const std::string_view name = line.word();
  mv::ItemKey key = mv::key_from_value(as_value(name));
  const int count = line.done() ? 1 : line.whole();
  if (!key || count < 1) throw UsageError(fmt::format("there is no item \"{}\"", name));
  // Called just for its throw when there is no player, before an item is created or picked up.
  hero();
  // As treasure would be: a definition's own record must not take enchantments. The travel stone is
  // never rolled, and works only under its own key.
  if (mv::get_item_info(key).upgradeable && key != mv::Item::travel_stone)
    key = mv::create_item(key);
  if (!mv::secret_pick_up_item({key, count})) throw Failure("the bag is full");
}

void enchant(Driver& /*game*/, ScriptLine& line) {
  const std::string_view name = line.word();
  const mv::ItemKey key = mv::key_from_value(as_value(name));
  // The item must already be in the bag; knowing its key is not enough.
  if (!mv::find_item(key)) throw Failure(fmt::format("the bag holds no \"{}\"", name));
  mv::set_item_info(key, &mv::item_record::enchantment, line.rest());
  // Has to come after the record is changed, so that it works from the new enchantment.
  mv::Define_Equipment();
}

void stat(Driver& /*game*/, ScriptLine& line) {
  const int slot = line.whole();
  if (slot < 0 || slot >= mv::stat_count)
    throw UsageError(fmt::format("there is no stat {}", slot));
  // Goes through a map because the script names a stat by its slot number. The other slots are
  // written back with the values just read, and the new value may be text.
  rt::Map slots;
  mv::stats_to_map(hero().Estat, slots);
  slots[slot] = as_value(line.word());
  hero().Estat = mv::stats_from_map(slots);
}

void shot(Driver& /*game*/, ScriptLine& line) {
  const std::string_view name = line.rest();
  // The name is the whole rest of the line, so it may contain blanks.
  if (name.empty() || !rt::gfx().draws()) throw UsageError("a shot needs a name, and no --blind");
  if (!rt::save_png(rt::gfx().screenshot(), name))
    throw Failure(fmt::format("cannot write {}", name));
}

void state(Driver& /*game*/, ScriptLine& /*line*/) { print(game_state()); }

bool compare(const Json& found, std::string_view sign, const Json& wanted) {
  // JSON would order values of different kinds by their kind.
  const bool alike = found.is_number() ? wanted.is_number() : found.type() == wanted.type();
  return one_of<bool>(sign, "comparison",
                      {{"==", found == wanted},
                       {"!=", found != wanted},
                       {"<", alike && found < wanted},
                       {"<=", alike && found <= wanted},
                       {">", alike && found > wanted},
                       {">=", alike && found >= wanted}});
}

/// Null for what is not there, except that an object without instances counts 0.
Json look_up(const std::string& path) {
  // A fresh snapshot at each call, which is how a loop sees the effect of its own steps.
  const Json state = game_state();
  const Json::json_pointer pointer(path);
  if (state.contains(pointer)) return state.at(pointer);
  if (!path.starts_with("/instances/")) return nullptr;
  // A misspelt object is an error here; otherwise it would pass for an object that has no
  // instances.
  known(rt::object_types().find(pointer.back()), "object", pointer.back());
  return 0;
}

/// Reads `POINTER OP VALUE`. Nothing if that holds, else how it does not.
std::optional<std::string> mismatch(ScriptLine& line) {
  const std::string path(line.word());
  const std::string_view sign = line.word();
  try {
    // The wanted value is JSON, so text needs its quotes: /floor == 2, but /room == "name". A
    // malformed value or pointer throws a Json exception, which becomes a UsageError below.
    const Json wanted = Json::parse(line.rest());
    const Json found = look_up(path);
    if (compare(found, sign, wanted)) return std::nullopt;
    return fmt::format("expected {} {} {}, found {}", path, sign, wanted.dump(), found.dump());
  } catch (const Json::exception& error) {
    throw UsageError(error.what());
  }
}

void expect(Driver& /*game*/, ScriptLine& line) {
  if (const auto complaint = mismatch(line)) throw Failure(*complaint);
}

// Declared early because repeat_while() and run_line() call each other.
void run_line(Driver& game, ScriptLine line);

/// `while POINTER OP VALUE: LINE; LINE`
void repeat_while(Driver& game, ScriptLine& line) {
  // Bounds a loop whose condition never changes, which then ends as a Failure and does not hang
  // the script.
  constexpr int most_rounds = 1000;
  const std::string_view text = line.rest();
  // The first colon ends the condition, so the condition itself cannot contain one. Semicolons
  // split the rest wherever they stand, so they belong to the outermost loop: a nested one gets a
  // single step.
  const size_t colon = text.find(':');
  if (colon == text.npos) throw UsageError("a colon must follow the condition");
  for (int round = 0; round < most_rounds; ++round) {
    // A mismatch means the condition no longer holds, which is the normal way out. The line is
    // built anew each round, since reading it uses it up.
    if (ScriptLine condition(text.substr(0, colon)); mismatch(condition)) return;
    for (const auto step : std::views::split(text.substr(colon + 1), ';')) {
      run_line(game, ScriptLine(std::string_view(step.begin(), step.end())));
    }
  }
  throw Failure(fmt::format("{} still holds", text.substr(0, colon)));
}

void run_line(Driver& game, ScriptLine line) {
  // Blank lines and lines with nothing but a comment stop here, without the wait at the end.
  if (line.done()) return;
  // A new command needs a function of this signature and an entry in this table. Commands read
  // their own arguments from the line and leave any surplus for the check below.
  const auto command = one_of<void (*)(Driver&, ScriptLine&)>(line.word(), "command",
                                                              {{"wait", wait},
                                                               {"until", until},
                                                               {"start", start},
                                                               {"key", key},
                                                               {"pointer", pointer},
                                                               {"click", click},
                                                               {"wheel", wheel},
                                                               {"touch", touch},
                                                               {"pad", pad},
                                                               {"focus", focus},
                                                               {"answer", answer},
                                                               {"spawn", spawn},
                                                               {"give", give},
                                                               {"enchant", enchant},
                                                               {"stat", stat},
                                                               {"shot", shot},
                                                               {"state", state},
                                                               {"while", repeat_while},
                                                               {"expect", expect}});
  command(game, line);
  // Checked after the command has run, so its effect has already taken place when the surplus is
  // reported.
  if (!line.done()) throw UsageError(fmt::format("\"{}\" is too much", line.rest()));
  game.wait(0);
}

void run_lines(Driver& game, std::istream& script) {
  std::string text;
  // Counts blank lines too, so the number matches the file. An error inside a loop carries the
  // number of the line holding the while.
  for (int number = 1; std::getline(script, text); ++number) {
    try {
      run_line(game, ScriptLine(text));
    } catch (const UsageError& error) {
      throw UsageError(fmt::format("line {}: {}", number, error.what()));
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

}  // namespace

void play_script(const PlayRequest& request) {
  std::ifstream file;
  // For "-" the file stays closed. An unopened stream does not report failure, and is_open() then
  // selects standard input. A script that cannot be opened is refused before the game is started.
  if (request.script != "-") file.open(request.script);
  if (file.fail()) throw UsageError("cannot read " + request.script);

  Driver game(request.options, request.editor);
  run_lines(game, file.is_open() ? file : std::cin);
  // Reached only when every line succeeded; after an error no sound file is written.
  if (request.audio.empty()) return;
  if (!rt::write_file(request.audio, rt::encode_wav(game.runtime().recording()))) {
    throw Failure("cannot write " + request.audio.string());
  }
}

}  // namespace mv::lab
