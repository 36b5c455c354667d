#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/player/player.h"
#include "asset_numbers.h"
#include "floorgen/edit_log.h"
#include "runtime/world/instances.h"
#include "support/running_game.h"

namespace mv {

/// The whole game on a bare hall, for trying out the things that stand on a floor.
class Workshop : public testing::Test, public RunningGame {
 protected:
  static constexpr Cell bench = hall_start + Cell{3, 0};

  template <class T = rt::Instance>
  static T& place(rt::ObjectId kind, Cell cell = bench) {
    return dynamic_cast<T&>(rt::spawn(kind, corner_of(cell)));
  }

  /// One striker touches the middle of a cell for so many frames.
  void strike(Vec2 at = centre_of(bench), int frames = 1) {
    rt::Instance& striker = rt::spawn(Obj::striker_basic, at);
    striker.mask_index = Spr::entity_mask;
    run_frames(frames);
    striker.destroy();
  }

  void stand_at(Vec2 at, int frames = 2) {
    hero().move_to(at);
    run_frames(frames);
  }

  static double health() { return hero().GS(Stat::health); }
  static auto times_logged(Cell cell, int code = 0) {
    return std::ranges::count(memlist(), Edit{cell, Layer::object, code});
  }
};

}  // namespace mv
