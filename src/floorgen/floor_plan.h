#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/grids/level_grid.h"
#include "core/progress.h"
#include "floorgen/floor_look.h"
#include "floorgen/rooms.h"
#include "runtime/random.h"

namespace mv {

/// All that a floor depends on: equal requests give equal floors.
struct FloorRequest {
  std::int64_t seed = 0;  ///< the run seed
  int floor_level = 1;
  Exit last_exit = Exit::none;  ///< decides at which stairs the player starts
  int scrolls_due = 0;          ///< each turns a plain room into a treasure room
  FloorLook look = Get_Genmap(floor_level, SSDefine_Entity_Map());
};

/// Thrown by a stage that cannot go on. Its text is fit for a fatal report.
class GenerationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The cells from one main room's centre to another's.
using Road = std::vector<Cell>;

/// A room waiting to be filled.
struct RoomRecord {
  int id = no_room;
  std::string name;  ///< the room's own at first, later its kind's; empty for none
};

/// A floor in the making: what the stages work on.
struct FloorPlan {
  /// Each attempt has a seed of its own. The first has the run seed plus the floor number.
  explicit FloorPlan(const FloorRequest& wanted, int attempt_number = 1);

  FloorRequest request;
  int attempt;
  rt::Random random;                      ///< one sequence runs through all the stages
  std::vector<std::string> debug_output;  ///< lines for the caller to print and clear

  // What is left at the end.
  GridArray R_grid;
  std::optional<Room> start_room;
  std::vector<Cell> clockwork_rogue_mains;  ///< the centres of the main rooms

  // Scaffolding. It does not follow the floor when that is re-centred.
  RoomTable Master_Grid_List;
  std::vector<RoomRecord> Master_Room_List;  ///< shuffled
  std::vector<Road> Node_Roads;
  Grid<std::uint8_t> skeleton_grid{room_width_height, room_width_height};  ///< 1 on the roads
  Grid<int> IDGrids;  ///< room ids, as the rooms lay before any was walled in

  Grid<int>& ground() { return R_grid[Layer::ground]; }
  Grid<int>& walls() { return R_grid[Layer::wall]; }
  Grid<int>& decorations() { return R_grid[Layer::decoration]; }
  Grid<int>& creatures() { return R_grid[Layer::creature]; }
  Grid<int>& objects() { return R_grid[Layer::object]; }

  /// Makes a cell plain, open floor.
  void carve(Cell cell) {
    ground()[cell] = request.look.default_ground;
    walls()[cell] = Tile::none;
  }
  /// The ground under the wall stays.
  void raise_wall(Cell cell) { walls()[cell] = request.look.default_walls; }
};

}  // namespace mv
