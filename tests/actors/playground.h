#pragma once

#include <gtest/gtest.h>

#include "actors/arena.h"
#include "actors/inventory/bag.h"
#include "actors/player/player.h"
#include "core/floor_flow.h"
#include "runtime/world/instances.h"

namespace mv {

/// The arena with the player in the middle of it.
class Playground : public Arena {
 public:
  explicit Playground(const rt::RuntimeOptions& options = rt::test::baked_options())
      : Arena(options) {
    supply<FloorPainter>(std::make_unique<Unpainted>());
    flow().show_loading = flow().Paused = false;
    frame();
  }

  /// Puts a stack in a hotbar column; the first is the chosen one.
  static void hold(ItemKey key, int count = 1, int column = 1) {
    Inventory()[Bag::hotbar(column)].stack = {key, count};
    Define_Equipment();
  }
  static int carried(ItemKey key) {
    const std::optional<Cell> cell = find_item(key);
    return cell ? Inventory()[*cell].stack.count : 0;
  }
  static double health(const entity& creature) { return creature.Estat[Stat::health]; }
  /// A wall across the whole floor, so many cells to the right of the player's.
  void wall_to_the_right(int cells) {
    const int column = cell_at(middle).x + cells;
    build_wall({column, 0, column, whole_floor.y2});
  }
  /// A door so many cells to the right of the player's. Only the door sees its jambs.
  static rt::Instance& closed_door(int cells) {
    const Cell doorway = cell_at(middle) + Cell{cells, 0};
    for (const Side side : {Side::up, Side::down}) {
      dungeon().tiles[Layer::wall][doorway + cardinal_direction[side]] = Tile::stone;
    }
    return rt::spawn(Obj::door, corner_of(doorway));
  }

  player& hero = rt::spawn<player>(middle);

 private:
  class Unpainted : public FloorPainter {
    void draw_ground_layers() override {}
    void retile(Cell /*cell*/) override {}
  };
};

}  // namespace mv
