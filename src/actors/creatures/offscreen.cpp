/*
 * Moves the floor's unawakened creatures about as records on the cell grid, a few at a time, and
 * turns a record into a live creature on request. An alarm starts the rounds, and each round arms
 * it again. A turn goes first to the record's errand, a grid path, and only without one to its
 * habit. The records and `torch_array` describe the same creatures, so adding, moving and waking
 * change both together.
 */
#include "actors/creatures/offscreen.h"

#include "actors/creatures/entity.h"
#include "actors/creatures/sheets.h"
#include "core/chance.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/instances.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

using Record = clockwork_rogue_record;
using Habit = Record::Habit;

/// Without a way there, nothing changes.
void set_out(Record& record, Vec2 goal) {
  // On success the new errand replaces any old one and begins at step 1. On failure a wanderer is
  // still without an errand, so it tries again at its next turn.
  if (auto path = dungeon().MPGrid.find_path(centre_of(record.cell), goal)) {
    record.seek = {.path = std::move(*path)};
  }
}

void CR_wander(Record& record) {
  constexpr int odds_of_hunting = 15;
  const std::vector<Cell>& rooms = offscreen().clockwork_rogue_mains;
  const entity* quarry = player_entity();
  // With no player the hunt falls through to a room, so a lucky roll does not waste the turn.
  if (risk(odds_of_hunting) && quarry) {
    set_out(record, quarry->position());
  } else if (!rooms.empty()) {
    set_out(record, centre_of(rt::rng().element(rooms)));
  }
}

/// One point along the path, which ends a point short of its goal. A taken cell is skipped.
void CR_seek(Record& record) {
  Record::Seek& seek = *record.seek;
  // With a path of five points, steps 1, 2 and 3 are walked, and the turn that finds step 4 only
  // ends the errand.
  if (seek.step >= seek.path.size() - 1) return record.seek.reset();

  Grid<int>& cells = offscreen().torch_array;
  // The step counts up even when the cell turns out to be taken. The record then stays where it is
  // and tries the following point next turn.
  const Cell next = cell_at(seek.path[seek.step++]);
  if (cells.contains(next) && cells[next] == vacant_cell && holds_creature(cells[record.cell])) {
    // The swap carries the creature's number forward and leaves `vacant_cell` behind, which is why
    // the old entry must hold a creature and the new one must be vacant.
    std::swap(cells[record.cell], cells[next]);
    record.cell = next;
  }
}

void CR_sleep(Record& record) {
  constexpr Vec2 under_sleeper{0, 2};
  rt::spawn(Obj::blanket, centre_of(record.cell) + under_sleeper);
  // Ends the habit that led here, so that the blanket is laid once.
  record.habit = Habit::sleep;
}

void Run_Subscript(Record& record) {
  if (record.seek) return CR_seek(record);
  switch (record.habit) {
    // Choosing takes up the whole turn; the habit itself begins with the next one.
    case Habit::undecided: record.habit = pick({Habit::wander, Habit::go_to_sleep}); return;
    case Habit::wander: return CR_wander(record);
    case Habit::go_to_sleep: return CR_sleep(record);
    case Habit::sleep: return;
  }
}

}  // namespace

void Clockwork_Rogue_Init() {
  constexpr double first_turn_ticks = 150;
  flow().Dalarm[ControllerAlarm::offscreen_turn] = first_turn_ticks;
}

void Clockwork_Rogue_Add(rt::ObjectId object, Cell cell) {
  offscreen().clockwork_rogue.push_back({.object = object, .cell = cell, .home = cell});
  offscreen().torch_array[cell] = code_of(object);
  Entity_Sprite_Add(object);
}

void run_offscreen_turns() {
  constexpr int turns = 5;
  constexpr double ticks_between = 10;
  for (int turn = 0; turn < turns; ++turn) Clockwork_Rogue_Step();
  // Five turns every ten ticks are shared by all records: with 20 of them, each moves about once
  // in 40 ticks.
  flow().Dalarm[ControllerAlarm::offscreen_turn] = ticks_between;
}

void Clockwork_Rogue_Step() {
  Offscreen& state = offscreen();
  if (state.clockwork_rogue.empty()) return;
  // Waking a creature shortens the list between turns, so the index is checked before use and not
  // only after it is raised.
  if (state.clockwork_step >= state.clockwork_rogue.size()) state.clockwork_step = 0;
  Run_Subscript(state.clockwork_rogue[state.clockwork_step++]);
}

void Clockwork_Rogue_Playit(rt::ObjectId object, Cell cell) {
  std::vector<Record>& records = offscreen().clockwork_rogue;
  // Searches from the newest record back. Nothing is spawned when no record stands on the cell.
  const auto found = std::ranges::find(records.rbegin(), records.rend(), cell, &Record::cell);
  if (found == records.rend()) return;
  Record record = std::move(*found);
  // A reverse iterator's `base()` lies one element further on, so `next` is needed to erase the
  // record found: for the last of three, `found.base()` is the end and `next(found).base()` is the
  // third.
  records.erase(std::next(found).base());
  offscreen().torch_array[cell] = vacant_cell;

  entity* creature = rt::as<entity>(&rt::spawn(object, centre_of(cell)));
  if (!creature) return;
  creature->home = record.home;
  // The errand outranks sleep here too: a sleeper that was called away wakes up walking, and takes
  // up its path at the step it had reached.
  if (record.seek) {
    creature->mind.follow(std::move(record.seek->path), record.seek->step);
  } else if (record.habit == Habit::sleep) {
    creature->status.asleep = true;
  }
}

void summon_offscreen_creatures(Vec2 goal) {
  // Sleepers are sent as well, since an errand comes before the habit. Once it ends they sleep on
  // where they stand, without a new blanket.
  for (Record& record : offscreen().clockwork_rogue) {
    record.seek.reset();  // a call it cannot answer still ends its errand
    set_out(record, goal);
  }
}

void Clockwork_Rogue_Debug(Vec2 offset) {
  for (const Record& record : offscreen().clockwork_rogue) {
    rt::gfx().draw_sprite(rt::object_types()[record.object].sprite,
                          display().hud(record.cell.x, record.cell.y) + offset);
  }
}

}  // namespace mv
