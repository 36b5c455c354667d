#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/random.h"

namespace mv {

/// The numbers are stored in world files.
enum class Terrain : std::uint8_t {
  plains,
  forest,
  mountains,
  road,
  water,
  town,
  guild_town = 7,
};

/// The land above the dungeon. What runs off one edge comes back by the other.
struct Overworld {
  static constexpr int side = 128;  ///< cells

  Grid<Terrain> terrain{side, side};
  Grid<Colour> colours{side, side};

  static constexpr Cell wrapped(Cell cell) {
    return {(cell.x % side + side) % side, (cell.y % side + side) % side};
  }
  static Cell any_cell(rt::Random& random) {
    const int x = random.whole(side - 1);
    return {x, random.whole(side - 1)};
  }
  /// None in a world where no road reaches a town.
  std::optional<Cell> guild() const { return terrain.find(Terrain::guild_town); }

  void paint(Cell cell, Terrain kind, Colour colour) {
    terrain[cell] = kind;
    colours[cell] = colour;
  }

  friend bool operator==(const Overworld&, const Overworld&) = default;
};
/// The running character's world: black plains until one is generated or loaded.
inline Overworld& World() { return run_state<Overworld>(); }

/// Makes the running character's world, starts it at the guild town and stores it. False when the
/// file could not be written.
bool Generate_World(std::int64_t seed);

/// Writes `World` to the save slot's world file. A failure is reported and leaves the old file.
bool Save_Grids();
/// A missing or damaged file is reported and changes nothing.
bool Load_World();

/// The terrain's name between double quotes.
std::string get_Wtype_name(Terrain terrain);

}  // namespace mv
