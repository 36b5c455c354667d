#pragma once

// Creatures far from the player are only records, which wander or sleep on the cell grid until the
// view comes near and wakes them.

#include <optional>
#include <vector>

#include "core/basics.h"
#include "core/game.h"
#include "core/grids/level_grid.h"
#include "core/objects.h"
#include "runtime/paths/path.h"
#include "runtime/world/instance.h"

namespace mv {

/// What a cell of `torch_array` holds when it is not a creature's object number.
inline constexpr int vacant_cell = -1;
constexpr bool holds_creature(int entry) { return entry > 0 && entry != Tile::wall_torch; }

struct clockwork_rogue_record {
  enum class Habit { undecided, wander, go_to_sleep, sleep };
  struct Seek {
    rt::Path path;
    int step = 1;  ///< the next point
  };

  rt::ObjectId object;
  Cell cell;
  Cell home;                       ///< where the generator put it
  Habit habit = Habit::undecided;  ///< chosen at its first turn, for good
  std::optional<Seek> seek{};      ///< comes before the habit
};

/// Marks where a creature sleeps.
class blanket : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::blanket;
};

inline Grid<int> Torch_Array_Init() {
  return Grid<int>(room_width_height, room_width_height, vacant_cell);
}

struct Offscreen {
  std::vector<clockwork_rogue_record> clockwork_rogue;
  std::vector<Cell> clockwork_rogue_mains;  ///< the main rooms' centres, where wanderers head
  std::size_t clockwork_step = 0;           ///< whose turn is next
  /// `vacant_cell`, `Tile::wall_torch`, or the object number of the record on the cell.
  Grid<int> torch_array = Torch_Array_Init();
};
inline Offscreen& offscreen() { return floor_state<Offscreen>(); }

/// At floor start: arms the controller's alarm for the first turns.
void Clockwork_Rogue_Init();
/// Adds a record, writes it into `torch_array` and has its sheets built.
void Clockwork_Rogue_Add(rt::ObjectId object, Cell cell);
/// The controller's event for `ControllerAlarm::offscreen_turn`: a few turns, then it arms again.
void run_offscreen_turns();
void Clockwork_Rogue_Step();
/// Turns the record on `cell` into a live creature.
void Clockwork_Rogue_Playit(rt::ObjectId object, Cell cell);
/// Sends every record that can get there toward a room point; the others stop where they were
/// going.
void summon_offscreen_creatures(Vec2 goal);
/// Draws the records over the level map.
void Clockwork_Rogue_Debug(Vec2 offset);

inline void Torch_Array_Clear(int value) { offscreen().torch_array.fill(value); }

}  // namespace mv
