// Creatures and weapons in the whole game, where a script's state cannot show them.

#include <gmock/gmock.h>

#include "actors/creatures/enemy_basic.h"
#include "actors/creatures/offscreen.h"
#include "actors/player/player.h"
#include "core/errors.h"
#include "items/templates.h"
#include "runtime/world/instances.h"
#include "support/running_game.h"

namespace mv {
namespace {

// Joins the test framework to a running copy of the whole game, so a test can take stairs, run
// ticks and count creatures across floors.
class InGame : public testing::Test, public RunningGame {
 protected:
  /// Where the floor's creatures were generated, be they awake by now or not.
  static std::vector<Cell> homes() {
    std::vector<Cell> cells;
    for (const auto& record : offscreen().clockwork_rogue) cells.push_back(record.home);
    Recalculate_Enemy_Stats();
    for (const enemy_basic& foe : rt::instances_of<enemy_basic>()) cells.push_back(foe.home);
    return cells;
  }
};

TEST_F(InGame, AWandererSlainFarFromHomeStaysDeadAndNobodyElseIsMissing) {
  // Goes down until a floor has at least two offscreen creatures, so that after one is slain
  // another is left that could go missing.
  start();
  while (offscreen().clockwork_rogue.size() < 2) leave_by(Exit::stairs_down);
  std::vector<Cell> expected = homes();

  const clockwork_rogue_record& stray = offscreen().clockwork_rogue.front();
  offscreen().clockwork_rogue.front().habit = clockwork_rogue_record::Habit::wander;
  // The bound of 1000 turns ends the loop even if the wanderer never moves; the assertion below
  // then reports it.
  for (int turn = 0; turn < 1000 && stray.cell == stray.home; ++turn) Clockwork_Rogue_Step();
  ASSERT_NE(stray.cell, stray.home);
  // Copied by value, because `stray` refers into the offscreen list and the next call turns that
  // record into a live creature.
  const Cell home = stray.home;
  Clockwork_Rogue_Playit(stray.object, stray.cell);

  rt::Handle<entity> prey;
  for (enemy_basic& foe : rt::instances_of<enemy_basic>()) {
    if (foe.home == home) prey = foe;
  }
  prey->move_to(hero().position() + Vec2{9, 0});
  hero().Estat[Stat::melee_damage] = 1000;
  hero().player_use_slot(0);
  run_ticks(30);
  ASSERT_FALSE(prey.get_even_inactive());
  EXPECT_GT(character().EXP, 0);

  leave_by(Exit::stairs_down);
  leave_by(Exit::stairs_up);
  // Removes each entry equal to this cell, so the test counts on no two creatures sharing a home.
  std::erase(expected, home);
  EXPECT_THAT(homes(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(InGame, AFloorCanBeLeftInTheThickOfAFight) {
  start(hall());
  for (const auto& [kind, unused] : Entity_Map()) {
    // Puts one of each kind on a circle of radius 30 around a point 70 to the right, hence 40 to
    // 100 away from the hero.
    rt::spawn(kind, hero().position() + Vec2{70, 0} + rt::along(rt::rng().real(360), 30));
  }
  for (int tick = 0; tick < 150; ++tick) {
    // Refilled before each tick, so the player outlives the fight and is still there to take the
    // stairs.
    hero().Estat[Stat::health] = player::full_health;
    run_ticks(1);
  }
  leave_by(Exit::stairs_down);
  run_ticks(30);
  EXPECT_EQ(rt::count_of(Obj::striker_basic), 0);
  EXPECT_THAT(errors().Error_Log, testing::IsEmpty());
}

}  // namespace
}  // namespace mv
