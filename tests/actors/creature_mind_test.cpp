// What creatures do of their own accord, on and off the screen.

#include <gmock/gmock.h>

#include "actors/arena.h"
#include "actors/creatures/damage_carrier.h"
#include "actors/creatures/enemy_basic.h"
#include "actors/creatures/fallen_hero.h"
#include "actors/creatures/offscreen.h"
#include "actors/creatures/shadow_copy.h"
#include "actors/objects/chests.h"
#include "core/errors.h"
#include "core/whereabouts.h"
#include "floorgen/edit_log.h"
#include "items/inventory.h"

namespace mv {
namespace {

using Habit = clockwork_rogue_record::Habit;

// Each test gets an arena of its own, so creatures, templates and speech do not carry over from
// one test to the next.
class Minds : public testing::Test, public Arena {
 protected:
  // A creature whose kind has no entry in Entity_Map is gone as soon as it is made, so kinds
  // without one need this bare entry before they are spawned.
  static void lend_template(rt::ObjectId kind) { add_entity(Entity_Map(), {.object = kind}); }

  /// Every line that is said within so many ticks, in order.
  std::vector<std::string> overhear(int ticks) {
    std::vector<std::string> lines;
    for (int count = 0; count < ticks; ++count) {
      // Speech is sampled once a tick. A line stays up for many ticks and may come again, so it is
      // kept only the first time it is heard.
      run_ticks(1);
      for (const rt::Instance& instance : rt::instances_of(rt::any_object)) {
        const auto* actor = dynamic_cast<const Actor*>(&instance);
        if (!actor || actor->voice.speech.empty()) continue;
        if (std::ranges::count(lines, actor->voice.speech) == 0)
          lines.push_back(actor->voice.speech);
      }
    }
    return lines;
  }
};

// The bandit is the control: it stands near the same fight and must still not be chasing anyone
// when the first blow has landed.
TEST_F(Minds, DemonsAndUndeadPickFightsAndOthersDoNot) {
  entity& demon = spawn(Obj::fiend);
  entity& bones = spawn(Obj::skeleton, {50, 0});
  const entity& rogue = spawn(Obj::bandit, {0, 150});
  ASSERT_TRUE(run_until([&] { return demon.mind.chase && bones.mind.chase; }, 40));
  EXPECT_EQ(demon.mind.target, bones);
  EXPECT_THAT(demon.voice.speech, testing::EndsWith(" the skeleton!"));
  EXPECT_TRUE(run_until([&] { return demon.melee_hit || bones.melee_hit; }, 90));
  EXPECT_FALSE(rogue.mind.chase);
}

TEST_F(Minds, AlliesInSightJoinInAndComeRoundWalls) {
  // A single column of wall to the left of the middle. It hides the fight from the poacher at -80,
  // while the one at {0, 100} has a clear view and is woken by the alert.
  build_wall({30, 28, 30, 36});
  entity& attacker = dummy(Obj::wanderer, {60, 0});
  entity& victim = spawn(Obj::bandit);
  entity& witness = spawn(Obj::poacher, {0, 100});
  const entity& unaware = spawn(Obj::poacher, {-80, 0});
  witness.status.asleep = true;

  Attack_Alert(victim, attacker);
  EXPECT_TRUE(witness.mind.chase && !witness.status.asleep);
  EXPECT_FALSE(unaware.mind.chase);

  // The attacker is now beyond the wall, so a blow can land only after someone has walked round
  // its end.
  attacker.move_to(middle + Vec2{-80, 30});
  EXPECT_TRUE(run_until([&] { return attacker.melee_hit; }, 400));

  attacker.destroy();
  run_ticks(25);
  // With the attacker dead, the witness drops the chase and returns to its ordinary command.
  EXPECT_EQ(witness.mind.command, Command::faction_fighting);
}

TEST_F(Minds, AFoeThatDiesUnseenIsReplaced) {
  build_wall({33, 20, 33, 40});
  entity& hunter = spawn(Obj::skeleton);
  entity& hidden = dummy(Obj::wanderer, {40, 0});
  const entity& other = dummy(Obj::wanderer, {-100, 0});
  run_ticks(40);
  // The nearer wanderer stands behind the wall, so it is chosen as the target but not chased. Once
  // it dies, the hunter has to let go of it and take the farther one, which is in plain sight.
  ASSERT_TRUE(hunter.mind.target == hidden && !hunter.mind.chase);
  hidden.destroy();
  run_ticks(25);
  EXPECT_TRUE(hunter.mind.target == other && hunter.mind.chase);
}

TEST_F(Minds, CastersShootOnlyFromAfarAndLeadTheirTarget) {
  entity& caster = spawn(Obj::lich);
  entity& prey = dummy(Obj::wanderer, {50, 0});
  // At 50 pixels the lich holds its fire for 60 ticks; at 100 it shoots within 5.
  EXPECT_FALSE(run_until([] { return rt::any_of(Obj::magic_bolt_basic); }, 60));
  prey.move_to(caster.position() + Vec2{100, 0});
  EXPECT_TRUE(run_until([] { return rt::any_of(Obj::magic_bolt_basic); }, 5));

  // The target moves down at half the shot's speed, so the lead is the angle whose sine is 1/2, or
  // 30 degrees, and 360 - 30 gives 330. In the second case both speeds are equal and the target
  // moves at right angles to the line between them, so the paths never meet and there is no
  // course.
  EXPECT_NEAR(*intercept_course({}, {100, 0}, 270, 1, 2), 330, 1e-9);
  EXPECT_FALSE(intercept_course({}, {100, 0}, 90, 2, 2));
}

TEST_F(Minds, TheWightLoosesAFanAndHoldsFireWithoutACourse) {
  entity& archer = spawn(Obj::wight);
  entity& prey = dummy(Obj::wanderer, {120, 0});
  archer.mind.give_chase(prey);
  // The last position, 50 pixels lower, makes the prey seem to move up faster than an arrow can
  // catch. No course exists, so nothing is loosed.
  prey.previous = prey.position() + Vec2{0, 50};
  Behaviors(archer);
  EXPECT_FALSE(rt::any_of(Obj::bow_basic));

  // Equal positions mean a prey at rest, so the fan is aimed straight at it, towards 0 degrees.
  prey.previous = prey.position();
  Init_Behaviors(archer);
  for (int step = 0; step < 30; ++step) Behaviors(archer);
  std::vector<double> spread;
  for (const rt::Instance& bow : rt::instances_of(Obj::bow_basic)) {
    spread.push_back(rt::nearest(rt::turn_between(0, bow.direction)));
  }
  // Six arrows, 7 degrees apart. The fan is not centred on the prey: it reaches 13 degrees to one
  // side and 22 to the other.
  EXPECT_THAT(spread, testing::ElementsAre(-13, -6, 1, 8, 15, 22));
}

TEST_F(Minds, AThiefGathersCoinsThenCutsThePlayersPurse) {
  entity& hero = spawn(Obj::player);
  hero.Estat[Stat::gold] = 10;
  entity& rogue = spawn(Obj::thief, {60, 0});
  rogue.Estat[Stat::gold] = 0;
  rt::spawn(Obj::gold_coin, middle + Vec2{120, 0});

  // The thief starts with nothing and the player still has all 10 here, so this first piece came
  // from the floor. What it gains after that has to come out of the purse.
  ASSERT_TRUE(run_until([&] { return rogue.Estat[Stat::gold] == 1; }, 200));
  EXPECT_EQ(hero.Estat[Stat::gold], 10);
  EXPECT_TRUE(run_until([&] { return rogue.Estat[Stat::gold] > 1; }, 900));
  EXPECT_LT(hero.Estat[Stat::gold], 10);
}

TEST_F(Minds, AThiefBreaksIntoAChestOfGold) {
  entity& rogue = spawn(Obj::thief);
  const rt::Handle<treasure_chest_basic> chest =
      rt::as<treasure_chest_basic>(&rt::spawn(Obj::treasure_chest, corner_of({36, 32})));
  chest->carry = {.gold = 3};
  ASSERT_TRUE(run_until([&] { return rogue.mind.target == chest; }, 40));
  // The handle turns false when the chest is destroyed, which is how the break-in shows.
  EXPECT_TRUE(run_until([&] { return !chest; }, 600));
}

TEST_F(Minds, SmokeEndsAChase) {
  entity& hunter = spawn(Obj::bandit);
  hunter.mind.give_chase(dummy(Obj::wanderer, {100, 0}));
  // The smoke is centred 50 pixels below the hunter, not on the line to its prey, and one frame is
  // enough to end the chase.
  rt::spawn(Obj::sight_blocker, middle + Vec2{0, 50});
  frame();
  EXPECT_FALSE(hunter.mind.chase);
}

TEST_F(Minds, AShadowKeepsBesideItsHost) {
  entity& host = dummy(Obj::bandit);
  auto& copy = rt::spawn<shadow_copy>(middle);
  copy.mimic(host, {9, 0});
  host.move_by({40, 30});
  // The copy needs time to catch up after the host's jump, and must then settle within a pixel of
  // its offset of 9.
  run_ticks(120);
  EXPECT_LT(distance(copy.position(), host.position() + Vec2{9, 0}), 1);
  EXPECT_EQ(copy.sprite_index, host.sprite_index);
  EXPECT_EQ(copy.Estat.faction, Factions::thieves);
}

TEST_F(Minds, AWandererIsLoggedDeadWhereItWasGenerated) {
  constexpr Cell generated{10, 10};
  // The one waypoint lies ten cells to the east, so the walk along row 10 passes the torch at
  // column 12.
  offscreen().clockwork_rogue_mains = {{20, 10}};
  Clockwork_Rogue_Add(Obj::thief, generated);
  clockwork_rogue_record& record = offscreen().clockwork_rogue.front();
  record.habit = Habit::wander;
  offscreen().torch_array(12, 10) = Tile::wall_torch;
  run_offscreen_turns();
  EXPECT_EQ(record.cell, (Cell{14, 10}));
  // The creature's mark leaves the cell where it was generated, but a torch that it walks over
  // must stay.
  EXPECT_EQ(offscreen().torch_array[generated], vacant_cell);
  EXPECT_EQ(offscreen().torch_array(12, 10), Tile::wall_torch);

  // Bringing the creature into play empties the list that `record` refers into, so `record` must
  // not be read after this line.
  Clockwork_Rogue_Playit(Obj::thief, record.cell);
  EXPECT_TRUE(offscreen().clockwork_rogue.empty());
  enemy_basic& woken = *rt::first_of<enemy_basic>();
  run_ticks(40);
  EXPECT_GT(woken.x, centre_of({15, 10}).x) << "it walks on";
  woken.nopoints = false;
  woken.destroy();
  // The log names the cell where the creature was generated, {10, 10}, although it died several
  // cells further east.
  EXPECT_EQ(memlist(), (EditLog{{generated, Layer::creature, killed_creature}}));
}

TEST_F(Minds, ASleeperAnswersRepeatedSummonsAndSleepsAgain) {
  Clockwork_Rogue_Add(Obj::thief, {10, 10});
  clockwork_rogue_record& record = offscreen().clockwork_rogue.front();
  record.habit = Habit::go_to_sleep;
  run_offscreen_turns();
  EXPECT_EQ(rt::count_of(Obj::blanket), 1);

  summon_offscreen_creatures(centre_of({10, 14}));
  ASSERT_TRUE(record.seek);
  // Cell {0, 0} is part of the walled border. A summons that cannot be reached must clear the
  // earlier errand and not leave it standing.
  summon_offscreen_creatures(centre_of({0, 0}));
  EXPECT_FALSE(record.seek) << "there is no way into the rock, and the old errand is over";
  summon_offscreen_creatures(centre_of({10, 14}));
  // Of two summonses in a row the later one wins: the sleeper goes east along row 10 and not down
  // to {10, 14}.
  summon_offscreen_creatures(centre_of({14, 10}));
  run_offscreen_turns();
  EXPECT_EQ(record.cell, (Cell{13, 10}));

  Clockwork_Rogue_Playit(Obj::thief, record.cell);
  run_ticks(30);
  // Back in play it falls asleep again on the spot, without walking off first.
  EXPECT_TRUE(rt::first_of<entity>()->status.asleep);
  EXPECT_EQ(rt::first_of<entity>()->position(), centre_of({13, 10}));
}

TEST_F(Minds, ALineTypesItselfOutAndFades) {
  entity& talker = dummy(Obj::wanderer);
  entity_say(rt::Handle<Actor>(talker), "Oh wow", {.steps = 20});
  std::vector<int> shown;
  // Works as both recorder and stop condition, since run_until calls it before each frame. Only
  // changes are kept, so the list shows each count of typed letters once.
  const auto watch = [&] {
    const int typed = talker.voice.speech_typed;
    if (shown.empty() || shown.back() != typed) shown.push_back(typed);
    return talker.voice.speech_cooldown <= 0;
  };
  EXPECT_TRUE(run_until(watch, 45));
  // The third character is a space, which appears together with the letter after it, so the count
  // goes from 2 to 4. It ends at 7, one past the six characters.
  EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 4, 5, 6, 7));
}

TEST_F(Minds, TheFallenHeroSpeaksAndTakesABody) {
  character().player_charactor = CharacterClass::archer;
  spawn(Obj::player, {-15, 0});
  rt::spawn(Obj::Fallen_Hero, middle - half_cell);
  const entity& body = dummy(Obj::bandit, {50, 0});
  // The match is exact, down to the two spaces before "body" and the "she" used for an archer.
  EXPECT_THAT(overhear(600),
              testing::ElementsAre("An adventurer passes...",
                                   "Perhaps she will lure a living  body to me?...", "I live...",
                                   "Let me journey with you, these dungeons are deadly."));
  EXPECT_FALSE(rt::any_of(Obj::Fallen_Hero));
  // The hero's own instance is gone, and the bandit whose body it took now sides with the player.
  EXPECT_EQ(body.Estat.faction, Factions::player);
}

TEST_F(Minds, TobbinAndWexleyRobThePlayerUntilTobbinFalls) {
  lend_template(Obj::Tobbin);
  lend_template(Obj::Wexley);
  spawn(Obj::player, {-40, 0});
  ASSERT_TRUE(stow({Item::key, 2}, Inventory(), item_map()));
  entity& leader = dummy(Obj::Tobbin);
  dummy(Obj::Wexley, {20, 0});
  EXPECT_THAT(overhear(250), testing::ElementsAre("Take what ya can!", "Better be valuable..."));
  EXPECT_FALSE(find_item(Item::key));
  // No frame runs between the leader's fall and the check, so the loot returns at once and does
  // not have to be picked up.
  leader.destroy();
  EXPECT_TRUE(find_item(Item::key));
}

TEST_F(Minds, TheBountyHunterGreetsOnlyAtTheGuild) {
  lend_template(Obj::bounty_hunter);
  spawn(Obj::player, {-30, 0});
  const entity& host = dummy(Obj::bounty_hunter);
  EXPECT_TRUE(overhear(5).empty());
  // Makes the current world cell the guild's. Until then the same hunter, just as close to the
  // player, has said nothing.
  whereabouts().guild = whereabouts().world_cell;
  EXPECT_THAT(overhear(150), testing::ElementsAre("Welcome to Morvane."));
  EXPECT_LE(host.voice.speech_cooldown, 0);
}

TEST_F(Minds, EveryKindLivesThroughAFightWithThePlayer) {
  entity& hero = spawn(Obj::player);
  offscreen().clockwork_rogue_mains = {{28, 30}, {36, 34}};
  build_wall({34, 30, 34, 31});
  // These two are listed by hand because the filter below does not pick them up.
  std::vector<rt::ObjectId> kinds = {Obj::ghast, Obj::Fallen_Hero};
  for (const rt::ObjectInfo& type : rt::object_types().all()) {
    const bool has_figure =
        rt::sprites().find(std::string(type.name) + "_pal") != rt::SpriteId::none;
    if (!rt::object_types().is_a(type.id, Obj::entity)) continue;
    // A palette sheet named after the kind marks those that can be drawn as figures. The shadow
    // copy has none, as it borrows its host's look, so it is let through by name.
    if (!has_figure && type.id != Obj::shadow_copy) continue;
    add_entity(Entity_Map(), {.object = type.id, .held_item = Spr::Dagger_spr});
    kinds.push_back(type.id);
  }
  // Pins the number of kinds, so that a change to the object types or the filter cannot quietly
  // shrink the test.
  ASSERT_EQ(kinds.size(), 28U);

  for (const rt::ObjectId kind : kinds) {
    SCOPED_TRACE(rt::object_types()[kind].name);
    hero.move_to(middle);
    const rt::Handle<> made = rt::spawn(kind, middle + Vec2{-75, 0});
    ASSERT_TRUE(made);
    bool hurt_player = false;
    // 600 frames are 300 ticks. The creature has the first 50 to act by itself, and is then told
    // that the player attacked it.
    for (int count = 0; count < 600; ++count) {
      if (count == 100 && made && made->is_a(Obj::entity)) {
        Attack_Alert(*rt::as<entity>(made.get()), hero);
      }
      hurt_player |= hero.true_hit;
      // Refilled on each frame so that the player outlives every opponent and keeps its sanity.
      hero.Estat[Stat::health] = character().sanity = 100;
      frame();
    }
    // The creature may have died or vanished by now, so the handle is looked up afresh and may
    // give null.
    const entity* creature = rt::as<entity>(made.get());
    if (creature && creature->figure.onhand.grip == OnHand::Grip::melee_weapon) {
      EXPECT_TRUE(hurt_player);
    }
    EXPECT_LT(rt::count_of(Obj::dropped_item), 3) << "it litters the floor";
    // Clears the floor so that one kind's leftovers do not count against the next.
    if (made) made->destroy();
    rt::destroy_all(Obj::dropped_item);
  }
  EXPECT_THAT(errors().Error_Log, testing::IsEmpty());
}

}  // namespace
}  // namespace mv
