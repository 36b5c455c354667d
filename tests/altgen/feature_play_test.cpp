/*
 * Plays feature floors in a running game, driven through key events and ticks as a player would
 * drive it. One test plans a route on the level grid, then steers the hero along it cell by cell
 * until the next floor is reached. The other pastes a single room into an empty hall and lets it
 * run for a few ticks. Both finish by requiring an empty error log.
 */
#include <gtest/gtest.h>

#include "actors/creatures/offscreen.h"
#include "actors/player/player.h"
#include "altgen/features/feature_floor.h"
#include "altgen/features/room_templates.h"
#include "core/dungeon.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "floorgen/level_queries.h"
#include "runtime/world/instances.h"
#include "support/running_game.h"

namespace mv {
namespace {

/// Holds the keys that lead to a cell until the player is there or the floor is left.
void walk_to(RunningGame& game, Cell cell) {
  // A dead zone in pixels: within it both keys of an axis are up, so the hero does not jitter
  // about the centre.
  constexpr double near_enough = 2;
  game.run_until([&] {
    // Once the stairs have taken him the cell belongs to a floor that is gone, so the walk counts
    // as finished.
    if (progress().floor_level != 1) return true;
    // Topped up on each check, so that creatures met on the way do not end the walk.
    game.hero().Estat[Stat::health] = 100;
    const Vec2 way = centre_of(cell) - game.hero().position();
    // Each event carries down or up, so keys are released as well: with way.x at 5, d goes down
    // and a goes up.
    game.runtime().push(rt::KeyEvent{rt::Key::d, way.x > near_enough});
    game.runtime().push(rt::KeyEvent{rt::Key::a, way.x < -near_enough});
    game.runtime().push(rt::KeyEvent{rt::Key::s, way.y > near_enough});
    game.runtime().push(rt::KeyEvent{rt::Key::w, way.y < -near_enough});
    return std::max(std::abs(way.x), std::abs(way.y)) <= near_enough;
  });
}

TEST(FeaturePlay, AFloorCanBeWalkedFromStairsToStairs) {
  RunningGame game;
  const GridArray level = make_feature_floor(7, 1).level;
  game.start(level);
  // Entry markers serve to join rooms and must not remain as objects on the floor in play.
  EXPECT_FALSE(dungeon().tiles[Layer::object].find(code_of(Obj::EP_up)));

  rt::PathGrid ways = blocked_by(level[Layer::wall]);
  // Walls alone are not enough, as solid objects would also stop the hero on a route planned
  // through them.
  for (const Cell cell : whole_floor) {
    if (object_is_related(object_of(level[Layer::object][cell]), Obj::solid_basic))
      ways.block(cell);
  }
  const auto way = ways.find_cells(*landing_of(level, Obj::ascend),
                                   *level[Layer::object].find(code_of(Obj::decend)));
  ASSERT_TRUE(way);
  for (const Cell cell : *way) walk_to(game, cell);
  game.run_until([] { return progress().floor_level == 2; });
  EXPECT_TRUE(errors().Error_Log.empty());
}

TEST(FeaturePlay, TheTutorialBookIsMadeThoughItIsNoCreature) {
  RunningGame game;
  GridArray level = RunningGame::hall();
  // Clears the hall's own creatures before the room is pasted in.
  level[Layer::creature].fill(no_object);
  const GridArray room = Tutorial_Room({Side::up, FloorLook{}, rt::rng()});
  grid_array_set_grid_region(level, room, room[Layer::ground].bounds(), {22, 22});
  game.start(level);
  game.run_ticks(10);
  EXPECT_EQ(rt::count_of(Obj::Tutorial_Book), 1);
  EXPECT_TRUE(offscreen().clockwork_rogue.empty());
  EXPECT_TRUE(errors().Error_Log.empty());
}

}  // namespace
}  // namespace mv
