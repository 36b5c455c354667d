#pragma once

#include <cstdint>

#include "core/game.h"
#include "core/grids/level_grid.h"
#include "runtime/graphics/sprites.h"
#include "runtime/paths/path_grid.h"

namespace rt {
enum class RoomId : int;
}

namespace mv {

/// On the maps: a cell that has not been seen, or that holds nothing.
inline constexpr Colour unseen = Col::teal;

template <class T>
Grid<T> floor_grid(const T& value = T{}) {
  return Grid<T>(room_width_height, room_width_height, value);
}

/// The floor in play. The grids last the whole run, and the teardown wipes them.
struct Dungeon {
  GridArray tiles = empty_level_grid();
  Grid<Colour> mm_grid = floor_grid(unseen);  ///< each cell's minimap colour
  Grid<int> mask_grid = floor_grid(0);        ///< 1 on walls; doors do not count
  Grid<int> sanity_grid = floor_grid(0);      ///< 1 where there is ground
  rt::PathGrid MPGrid{room_width_height, room_width_height, cell_size};

  rt::OwnedSprite dungeon_mask;  ///< a pixel for each wall cell
  Handle<> True_Wall_Id;         ///< the one instance that wears it
  rt::RoomId Main_Dungeon{-1};
};
inline Dungeon& dungeon() { return run_state<Dungeon>(); }

/// Whether the dungeon is the current room.
bool in_dungeon();

enum class Paint : std::uint8_t { due, done, unseen };

/// What the player has seen of this floor.
struct ExploredMap {
  Grid<Colour> new_grid = floor_grid(unseen);          ///< the colour a cell had when it was seen
  Grid<Paint> drawn_grid = floor_grid(Paint::unseen);  ///< whether it is on the minimap yet
  bool minimap_refresh = false;                        ///< the next draw repaints the whole minimap
  bool activearting = true;                            ///< the minimap painter is at work

  bool seen(Cell cell) const { return new_grid.contains(cell) && new_grid[cell] != unseen; }
  /// Cells off the floor are passed over.
  void reveal(Cell cell);
};
inline ExploredMap& explored() { return floor_state<ExploredMap>(); }

}  // namespace mv
