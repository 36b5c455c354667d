#pragma once

#include <cstdint>

#include "editor/level_file.h"

namespace mv {

/// The room being edited. Its tile layers are the floor's live ones, so that the game's own tiling
/// shows them.
class Draft {
 public:
  static constexpr int side = 63;
  static constexpr Region bounds{0, 0, side - 1, side - 1};

  explicit Draft(GridArray& live_tiles) : tiles(live_tiles) {}

  /// 0 outside the room.
  int at(int layer, Cell cell) const;
  /// 0 erases. A second player start moves the first. Cells outside the room are passed over.
  void paint(int layer, Cell cell, int code);
  void clear();

  /// Replaces everything, with the level at the top left. One that is too large throws
  /// `LevelFileError` and changes nothing.
  void load(const GridArray& level);
  /// The box in use. Throws `LevelFileError` when there is none.
  GridArray cropped() const;

  void flag_all() { refresher.fill(true); }
  /// Whether the cell must be drawn again; from then on it need not.
  bool take_flag(Cell cell);

 private:
  Grid<int>& grid_of(int layer) { return (holds_objects(layer) ? room_grid : tiles)[layer]; }
  void set(int layer, Cell cell, int code);

  GridArray& tiles;
  GridArray room_grid = create_array_grid(side, side);  ///< for the creatures and objects
  Grid<std::uint8_t> refresher{side, side};
};

}  // namespace mv
