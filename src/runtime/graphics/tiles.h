#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/data/grid.h"
#include "runtime/ids.h"
#include "runtime/math.h"

namespace rt {

class Graphics;

/// Rises with every tile added, and is never used again.
enum class TileId : std::uint64_t { none = 0 };

/// A part of a sheet that stands still in the room.
struct Tile {
  SpriteId sheet = SpriteId::none;
  Rect part;  ///< in the sheet's pixels
  Vec2 at;    ///< its top-left corner in the room
  double depth = 0;
  int frame = 0;
  double alpha = 1;

  Rect area() const { return Rect::at(at, part.size()); }
};

/// The room's static tiles, by depth. Those of one depth are drawn in the order they were added.
class Tiles {
 public:
  TileId add(const Tile& tile);
  /// Does nothing when the tile is gone already.
  void remove(TileId id);
  /// Removes every tile of that depth that covers the point.
  void remove_at(double depth, Vec2 point);
  void clear();

  /// The topmost tile of that depth that covers the point (its right and bottom edges do not).
  std::optional<TileId> find(double depth, Vec2 point) const;
  /// Null when the tile is gone.
  const Tile* get(TileId id) const;
  int count() const { return static_cast<int>(tiles_.size()); }

  /// The depths that hold tiles, greatest first.
  std::vector<double> depths() const;
  /// Draws the tiles of one depth that the current target shows.
  void draw(Graphics& graphics, double depth) const;

 private:
  struct Layer {
    std::map<Cell, std::vector<TileId>> chunks;  ///< by the chunk of the top-left corner
    Vec2 largest;                                ///< no tile is wider or higher
  };

  /// The tiles of that depth that touch `area`, oldest first.
  std::vector<TileId> touching(double depth, const Rect& area) const;

  std::unordered_map<TileId, Tile> tiles_;
  std::map<double, Layer, std::greater<>> layers_;
  std::uint64_t added_ = 0;
};

}  // namespace rt
