// The creature itself: its stats, its afflictions, and the hits that it takes.

#include <gmock/gmock.h>

#include "actors/arena.h"
#include "actors/creatures/damage_carrier.h"
#include "actors/creatures/enemy_basic.h"
#include "core/errors.h"
#include "effects/messages.h"
#include "floorgen/edit_log.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

class Creature : public testing::Test, public Arena {
 protected:
  /// A hit from a carrier that flies to the right.
  static bool strike(entity& victim, const damage_carrier& carrier) {
    // The blanket only gives the blow a place to come from: 5 pixels to the left, so that a
    // knockback drives the victim right.
    return Deal_Damage(rt::spawn(Obj::blanket, victim.position() - Vec2{5, 0}), carrier, victim);
  }
  // No knockback, so a victim stays where the test put it.
  static damage_carrier weapon_of(const entity& owner, double damage = 10) {
    return {.damage = damage, .M = owner, .knockback = 0, .faction = owner.Estat.faction};
  }
  static double health(const entity& creature) { return creature.Estat[Stat::health]; }
};

TEST_F(Creature, StartsFromItsTemplateOrNotAtAll) {
  const entity& knight = spawn(Obj::revenant);
  EXPECT_DOUBLE_EQ(knight.Estat[Stat::experience], 0.2 * 5 + 1.075);
  EXPECT_EQ(knight.figure.onhand.grip, OnHand::Grip::melee_weapon);
  EXPECT_EQ(spawn(Obj::imp).GS(Stat::armour), 1);

  const int before = rt::count_of(rt::any_object);
  // This kind has no template here, so it is gone at once. The count shows that giving up on a
  // creature does not run the effects of a death.
  EXPECT_TRUE(spawn(Obj::high_knight).is_gone());
  EXPECT_EQ(rt::count_of(rt::any_object), before) << "it left a soul or loot";
  EXPECT_THAT(errors().Error_Log,
              testing::ElementsAre("Init_Stats - Failed to find entity's map."));
}

TEST_F(Creature, DiagonalsLeaveTheFacingAlone) {
  entity& walker = dummy(Obj::thief);
  // 200 degrees is nearest to left. The diagonals 45, 135, 225 and 315 lie exactly between two
  // sides, and face_direction must then keep the old facing, while aim_direction picks a side and
  // find_fdir falls back to right.
  walker.face_direction(200);
  for (const Side side : sides) {
    const double diagonal = 45 + 90 * static_cast<int>(side);
    walker.face_direction(diagonal);
    EXPECT_EQ(walker.square_direction, Side::left);
    EXPECT_EQ(aim_direction(diagonal), side);
    EXPECT_EQ(find_fdir(diagonal), Side::right);
  }
}

TEST_F(Creature, FireAndPoisonAddUpAndRunOut) {
  entity& victim = dummy(Obj::thief);
  victim.Light_Me();
  victim.status.poisoned = 20;
  run_ticks(10);
  // Ten ticks of fire at 0.25 and poison at 0.2 take 4.5.
  EXPECT_NEAR(health(victim), 100 - 4.5, 1e-6);
  EXPECT_EQ(victim.image_blend, Col::purple);
  EXPECT_TRUE(victim.drawing_health);

  run_ticks(200);
  // Both have run out by now: fire took 150 * 0.25 = 37.5 and poison 20 * 0.2 = 4, which leaves
  // 58.5. The tolerance allows for about a tick more or less.
  EXPECT_NEAR(health(victim), 100 - 150 * 0.25 - 20 * 0.2, 0.3);
  EXPECT_EQ(victim.image_blend, Col::white);
  EXPECT_FALSE(victim.drawing_health);

  entity& demon = dummy(Obj::imp, {40, 0});
  strike(demon, {.flammable = true});
  EXPECT_EQ(demon.status.burning, 0);
}

TEST_F(Creature, WaterSlowsItAndPutsItOut) {
  for (const auto& [pool, pace] : {std::pair{Obj::shallow_water, 0.9}, {Obj::deep_water, 0.8}}) {
    // Gives x offsets of 100 and 0, so that the two waders do not share a pool.
    entity& wader = dummy(Obj::thief, {pace * 1000 - 800, 0});
    rt::Instance& water = rt::spawn(pool, wader.position());
    // Centres the pool's box just below the creature's position, wherever the sprite has its
    // origin.
    water.move_by(wader.position() + Vec2{0, 4} - water.bbox().centre());
    wader.Light_Me();
    frame();
    EXPECT_EQ(wader.status.burning, 0);
    EXPECT_EQ(wader.is_submerged, pool == Obj::deep_water);
    EXPECT_DOUBLE_EQ(wader.espeed, 1.25 * pace / 2) << "an idle creature walks at half speed";
  }
}

TEST_F(Creature, AHitLandsOnlyOnAFoe) {
  entity& attacker = dummy(Obj::thief, {-30, 0});
  entity& fellow = dummy(Obj::poacher);
  entity& bystander = dummy(Obj::wanderer, {30, 0});

  damage_carrier own = weapon_of(attacker);
  // Even a carrier that is hostile to everyone must spare its owner.
  own.faction = Factions::hostile_carrier;
  EXPECT_FALSE(strike(attacker, own));
  EXPECT_FALSE(strike(fellow, weapon_of(attacker)));
  EXPECT_FALSE(strike(bystander, {})) << "both are neutral";
  // A harmless owner's hit counts as landed but does not stun, so the next strikes on the same
  // victim are still possible.
  EXPECT_TRUE(strike(fellow, {.M = Owner::harmless()}));
  EXPECT_FALSE(fellow.melee_hit);

  // Picking a fellow as target makes it a foe, and the same weapon that was refused above now
  // lands.
  attacker.mind.target = fellow;
  EXPECT_TRUE(strike(fellow, weapon_of(attacker)));
  EXPECT_FALSE(strike(fellow, weapon_of(attacker))) << "it is still stunned";
  EXPECT_EQ(health(fellow), 90);

  // Made while the owner is alive. Once the owner is destroyed, its carrier no longer hits anyone.
  const damage_carrier orphan = weapon_of(attacker);
  attacker.show_death = false;
  attacker.destroy();
  EXPECT_FALSE(strike(bystander, orphan));
  EXPECT_TRUE(strike(bystander, {.damage = 9, .faction = Factions::neutral_carrier}));
  // The loss is 4.5 before rounding and becomes 4, not 5.
  EXPECT_EQ(health(bystander), 96) << "9 on armour 2 rounds to even";
}

TEST_F(Creature, AKnockIntoAWallDazesAndALungeNeverSticks) {
  // The wall is the column just right of the middle, where strike's knockback leads.
  build_wall({33, 30, 33, 34});
  const auto in_wall = [](const entity& e) { return hits(rt::Placed(e), Obj::back_controller); };
  entity& victim = dummy(Obj::thief);
  strike(victim, {.knockback = 2});
  ASSERT_TRUE(run_until([&] { return victim.status.dazed; }, 5));
  // 180 degrees means that the victim has been thrown back from the wall.
  EXPECT_NEAR(victim.direction, 180, 1);
  EXPECT_FALSE(in_wall(victim));
  run_ticks(45);
  EXPECT_TRUE(victim.is_entity_active());

  victim.move_to(middle);
  victim.lunge = {2.5, 0};
  run_ticks(20);
  EXPECT_FALSE(in_wall(victim));
  EXPECT_LT(victim.x, corner_of({33, 0}).x);
}

TEST_F(Creature, ACutpurseSpillsExactlyWhatIsLost) {
  entity& victim = dummy(Obj::wanderer);
  const auto rob = [&] {
    // Clears the stun, without which only the first of the hundred cuts would land.
    victim.melee_hit = false;
    strike(victim, {.damage = 0, .faction = Factions::thieves, .cutpurse = true});
  };
  victim.Estat[Stat::gold] = 20;
  for (int cut = 0; cut < 100; ++cut) rob();
  const double left = victim.Estat[Stat::gold];
  EXPECT_TRUE(left >= 0 && left < 1);
  // Coins of 0.25 and 0.5 add up without rounding error, so the spilled sum can be compared
  // exactly with what the purse lost.
  EXPECT_EQ(rt::count_of(Obj::bronze_coin) * 0.25 + rt::count_of(Obj::silver_coin) * 0.5,
            20 - left);
}

TEST_F(Creature, SockTheRockWincesFromTheFirstFrameWhileStunned) {
  entity& rock = dummy(Obj::Sock_The_Rock);
  const rt::SpriteId sheet = rock.sprite_index;
  rock.image_index = 2;
  rock.stun_for(30);
  frame();
  // The frame changes on the first frame of the stun, while the sheet stays the rock's own.
  EXPECT_EQ(rock.image_index, 0);
  EXPECT_EQ(rock.sprite_index, sheet);
}

TEST_F(Creature, TheTenthHitInARowIdentifiesAWeaponThatHasARecord) {
  const entity& hero = spawn(Obj::player, {-30, 0});
  entity& victim = dummy(Obj::Sock_The_Rock);
  damage_carrier blow = weapon_of(hero);
  const auto hit = [&](ItemKey weapon) {
    // Clears the stun so that each blow lands and counts.
    victim.melee_hit = false;
    blow.map_index = weapon;
    strike(victim, blow);
  };
  const ItemKey sword = create_item(Spr::Steel_Sword_spr);
  for (int count = 0; count < 9; ++count) hit(sword);
  EXPECT_FALSE(get_item_info(sword).known);
  // Neither bare hands nor a sprite's own key has an item record to mark as known, so no message
  // may appear.
  hit(Item::none);
  hit(Spr::Knight_Sword_spr);
  EXPECT_TRUE(message_log().message_list.empty());
  hit(sword);
  // One hit more than needed: the sword is already known, so there must still be just one message.
  hit(sword);
  EXPECT_TRUE(get_item_info(sword).known);
  EXPECT_EQ(message_log().message_list.size(), 1U);
  EXPECT_EQ(character().combo, 10);
}

TEST_F(Creature, AFlameRidesOnItUntilEitherIsGone) {
  entity& torch = dummy(Obj::thief);
  // Nothing in the game lights a flame on a creature yet, so this links both ends as a maker would.
  const auto light = [&torch] {
    auto& lit = rt::spawn<flame>(torch.position());
    // The link goes both ways: the flame follows M, and the creature finds its flame through S.
    lit.M = torch;
    torch.S = lit;
    return Handle<flame>(lit);
  };
  const Handle<flame> first = light();
  torch.move_by({20, 0});
  frame();
  EXPECT_EQ(first->position(), (torch.position() + Vec2{0, -3}));
  first->destroy();
  // A flame that goes out clears the creature's end of the link, so that another can be lit.
  EXPECT_TRUE(torch.S.empty());

  const Handle<flame> second = light();
  torch.show_death = false;
  torch.destroy();
  // The flame notices that its creature is gone during the next frame, not at the moment of
  // destruction.
  frame();
  EXPECT_FALSE(second);
}

TEST_F(Creature, OneThatVanishesLeavesNothingBehind) {
  const int before = rt::count_of(rt::any_object);
  // Twenty-five of each kind, so that anything dropped only by chance has many chances to show.
  for (int count = 0; count < 50; ++count) {
    entity& fallen = dummy(count % 2 == 0 ? Obj::skeleton : Obj::fiend);
    fallen.show_death = false;
    fallen.destroy();
  }
  EXPECT_EQ(rt::count_of(rt::any_object), before);
}

TEST_F(Creature, OnlyADeathThatThePlayerHadAPartInCounts) {
  const entity& hero = spawn(Obj::player, {-200, 0});
  // Held by handle, since the instance disappears during the test and a reference would dangle.
  const rt::Handle<entity> unlucky = dummy(Obj::thief, {50, 0});
  // This carrier has no owner, so nobody is credited: the thief dies, but no experience is given
  // and nothing is logged.
  strike(*unlucky, {.damage = 500});
  run_ticks(16);
  EXPECT_TRUE(unlucky) << "it spins until the stun is over";
  run_ticks(2);
  EXPECT_FALSE(unlucky);
  EXPECT_EQ(character().EXP, 0);
  EXPECT_TRUE(memlist().empty());

  entity& slain = dummy(Obj::thief);
  // Read before the blow, because the creature is gone by the time the two are compared.
  const double worth = slain.Estat[Stat::experience];
  strike(slain, weapon_of(hero, 500));
  run_ticks(18);
  EXPECT_EQ(character().EXP, worth);
  EXPECT_EQ(memlist(), (EditLog{{cell_at(middle), Layer::creature, killed_creature}}));
}

}  // namespace
}  // namespace mv
