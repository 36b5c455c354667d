// Using items, and what the weapons and spells then do.

#include <gmock/gmock.h>

#include "actors/creatures/shadow_copy.h"
#include "actors/objects/floor_items.h"
#include "actors/playground.h"
#include "actors/weapons/arrows.h"
#include "actors/weapons/bombs.h"
#include "actors/weapons/boomerang.h"
#include "actors/weapons/bow.h"
#include "actors/weapons/fire_bolts.h"
#include "actors/weapons/impailer.h"
#include "actors/weapons/missile_bolts.h"
#include "actors/weapons/skills.h"
#include "actors/weapons/swing.h"
#include "actors/weapons/use_slot.h"
#include "actors/weapons/vials.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "effects/popper.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr ItemKey sword = Spr::Steel_Sword_spr;
constexpr ItemKey bow = Spr::Sturdy_Bow_spr;

// GoogleTest builds a new fixture for each test, so each begins with its own arena and a hero in
// the middle. Distances passed to foe() are offsets from that middle, in pixels.
class Weapons : public testing::Test, public Playground {
 protected:
  /// An unarmoured enemy that stands still and outlasts any test.
  static entity& foe(Vec2 offset) {
    entity& target = dummy(Obj::skeleton, offset);
    // An armour of 1 leaves damage as it is: the first test expects a swing's exact damage on such
    // a target.
    target.Estat[Stat::armour] = 1;
    target.Estat[Stat::health] = toughness;
    return target;
  }
  // This holds just for creatures made by foe(), since it takes their starting health to have been
  // toughness.
  static double lost(const entity& target) { return toughness - health(target); }

  void use(ItemKey key, double aim = 0) {
    // Readies the hero first, so a cooldown left by an earlier use cannot refuse this one. A test
    // that wants the refusal calls use_slot() directly.
    hero.can_shoot = true;
    use_slot(hero, aim, key);
  }
  // Puts a bolt in flight without use_slot(), so neither mana nor readiness comes into it. The
  // bolt starts 6 pixels from the caster along the aim, and its owner, faction, direction and
  // speed are filled in before a tick has run. The reference lets a test set a target or destroy
  // the bolt. The spell must be a kind of magic_bolt_basic, as the cast is dereferenced unchecked.
  static magic_bolt_basic& cast(const Actor& caster, rt::ObjectId spell, double aim = 0) {
    auto& bolt =
        *rt::as<magic_bolt_basic>(&rt::spawn(spell, caster.position() + rt::along(aim, 6)));
    bolt.M = caster;
    bolt.faction = caster.Estat.faction;
    bolt.direction = aim;
    bolt.base_speed = 3;
    return bolt;
  }
  // Runs until no instance of the kind is left and tells whether that came within the given ticks.
  // It holds as well when there was none to begin with, so a test that depends on the spawn has to
  // check that separately.
  template <class Kind>
  bool runs_out(int ticks) {
    return run_until([] { return !rt::any_of<Kind>(); }, ticks);
  }

  static constexpr double toughness = 1000;
};

TEST_F(Weapons, ASwingHitsOnceAheadWithStrengthAndCombo) {
  const entity& ahead = foe({11, 0});
  const entity& behind = foe({-11, 0});
  hero.Estat[Stat::melee_damage] = 4;
  character().combo = 10;
  use(sword);
  // Calls use_slot() directly because use() would set can_shoot again and let the second swing
  // through.
  use_slot(hero, 0, sword);
  EXPECT_EQ(rt::count_of<melee_weapon_basic>(), 1) << "it was not ready for a second";
  ASSERT_TRUE(runs_out<melee_weapon_basic>(30));
  // Strength is added before the combo multiplies: with a combo of 10 the factor is 2, so a sword
  // of damage 6, say, would take (6 + 4) * 2 = 20.
  EXPECT_EQ(lost(ahead), (get_item_info(sword).damage + 4) * 2);
  EXPECT_EQ(lost(behind), 0);
  EXPECT_TRUE(hero.can_shoot);
}

TEST_F(Weapons, AnEnemysSwingDoesNotReadyThePlayer) {
  hero.can_shoot = false;
  // The foe stands 50 pixels off, out of the way of the hero, so what is tested is whose readiness
  // the end of the swing restores.
  use_slot(foe({50, 0}), 0, sword);
  ASSERT_TRUE(runs_out<melee_weapon_basic>(30));
  EXPECT_FALSE(hero.can_shoot);
}

TEST_F(Weapons, ASwingRecoilsFromAWallAndPicksThingsUp) {
  item_drop(Item::key, middle + Vec2{-10, 0}).pickup = true;
  use(sword, 180);
  run_ticks(15);
  EXPECT_EQ(carried(Item::key), 1);

  wall_to_the_right(1);
  use(sword);
  run_ticks(8);
  // A wall sets melee_hit but not true_hit, which tells a recoil from stone apart from a blow that
  // landed on a creature.
  EXPECT_TRUE(hero.melee_hit && !hero.true_hit);
  EXPECT_LT(hero.x, middle.x - 4);
}

TEST_F(Weapons, AnArrowTakesTheBowsOwnerAloneAndCostsOneFromTheQuiver) {
  // Nothing is in the quiver yet, so no bow appears, but the weapon alarm is still set to 4 ticks
  // before the next attempt.
  use(bow);
  EXPECT_FALSE(rt::any_of<bow_basic>());
  EXPECT_EQ(hero.Dalarm[ActorAlarm::weapon_ready], 4);

  // Strength, the streak and a cutpurse hand are for swings: the arrow is the arrow's own.
  entity& target = foe({50, 0});
  // Gold is given to the target so that a theft would show. The strength of 100 works the same
  // way: added to the arrow it would push the loss far over the upper bound of 20 checked below.
  target.Estat[Stat::gold] = 50;
  hold(Item::arrows, 2);
  hero.Estat[Stat::melee_damage] = 100;
  hero.Estat[Stat::cutpurse] = 1;
  character().combo = 9;
  item_map().at(bow).known = false;
  use(bow);
  run_ticks(40);
  EXPECT_GE(lost(target), 10);
  EXPECT_LE(lost(target), 20);
  EXPECT_EQ(target.Estat[Stat::gold], 50);
  // The hit lengthens the streak from 9 to 10 even though the streak does not raise the arrow's
  // damage.
  EXPECT_EQ(character().combo, 10);
  EXPECT_FALSE(item_map().at(bow).known) << "only the weapon that struck is identified";
  EXPECT_EQ(carried(Item::arrows), 1);
  EXPECT_FALSE(rt::any_of<arrow_basic>());
}

TEST_F(Weapons, OnlyThePlayersArrowsOutliveAWall) {
  wall_to_the_right(3);
  hold(Item::arrows);
  use(bow);
  // The foe shoots at the same wall, 30 pixels lower. Exactly one dropped item afterwards means
  // that its arrow left nothing behind.
  use_slot(foe({0, 30}), 0, bow);
  run_ticks(45);
  ASSERT_EQ(rt::count_of<dropped_item>(), 1);
  EXPECT_EQ(rt::first_of<dropped_item>()->item_index, Item::arrows);
  EXPECT_FALSE(rt::any_of<arrow_basic>());
}

TEST_F(Weapons, ABoomerangHitsAndComesHomeToAThrowerWhoHasMoved) {
  const entity& target = foe({40, 0});
  use(Spr::Boomerang_spr);
  run_ticks(10);
  // Moves the hero while the boomerang is in flight, so it has to seek where he is now and not the
  // spot it was thrown from. The catch is also what makes him ready again, as checked at the end.
  hero.y += 40;
  ASSERT_TRUE(runs_out<boomerang_basic>(60));
  EXPECT_GT(lost(target), 0);
  EXPECT_TRUE(hero.can_shoot);
}

TEST_F(Weapons, WeaponsOutliveTheirOwner) {
  entity& archer = foe({0, 40});
  for (const ItemKey weapon : {bow, ItemKey(Spr::Boomerang_spr)}) {
    // Readies the archer again between the two weapons, or the bow's cooldown would refuse the
    // boomerang.
    archer.can_shoot = true;
    // Angles run anticlockwise with 0 to the right, so 90 points up the screen, from the archer
    // towards the hero.
    use_slot(archer, 90, weapon);
  }
  frame();
  archer.show_death = false;
  archer.destroy();
  run_ticks(30);
  EXPECT_FALSE(rt::any_of<bow_basic>() || rt::any_of<boomerang_basic>());
  EXPECT_EQ(health(hero), 100);
}

TEST_F(Weapons, AClosedDoorStopsEveryMissile) {
  closed_door(2);
  const entity& sheltered = foe({60, 0});
  hold(Item::arrows);
  // The vial goes to column 2 because hold() overwrites the stack in its column, and the arrows in
  // column 1 are needed too.
  hold(Item::poison_vial, 1, 2);
  for (const ItemKey weapon : {bow, ItemKey(Spr::Boomerang_spr), Item::poison_vial,
                               ItemKey(Spr::Book_Of_Magic_Bolts_spr)}) {
    use(weapon);
    // The pause lets one missile finish before the next sets out, so a failure names the weapon
    // that got through.
    run_ticks(45);
    EXPECT_EQ(lost(sheltered), 0) << weapon.number();
  }
}

TEST_F(Weapons, AVialThatShattersOnAWallPoisonsEnemiesNearIt) {
  wall_to_the_right(2);
  const entity& near = foe({14, 18});
  // Both foes stand 14 pixels to the right, so it is the height that separates them: 18 below the
  // line of flight is inside the splash, 40 above it is outside.
  const entity& far = foe({14, -40});
  hold(Item::poison_vial);
  use(Item::poison_vial);
  run_ticks(10);
  EXPECT_GT(near.status.poisoned, 40);
  EXPECT_EQ(far.status.poisoned + hero.status.poisoned, 0);
  EXPECT_EQ(carried(Item::poison_vial), 0);
}

TEST_F(Weapons, OtherThingsAreThrownAndCopiesThrowFromTheSameStack) {
  hold(Item::key, 3);
  for (const double y : {-20, 20, 40})
    rt::spawn<shadow_copy>(middle + Vec2{0, y}).mimic(hero, {0, y});
  use(Item::key);
  // Four throwers, the hero and three copies, draw on a stack of three. Three keys fly, and the
  // last thrower finds the stack empty.
  EXPECT_EQ(rt::count_of<dropped_item>(), 3);
  EXPECT_EQ(carried(Item::key), 0);
}

TEST_F(Weapons, AThrowSetsOutAlongItsAimHeldWithinOneTurn) {
  entity& thrower = foe({0, 40});
  const struct {
    // The hand's offset uses the aim clamped to 0..360, while the flight keeps the true direction.
    // So -90 is held at 0 and 450 at 360, and both start 8 pixels to the right, though they fly
    // down and up. An aim of 90 is in range and starts 8 pixels up.
    double aim;
    Vec2 from_hand;
  } throws[] = {{90, {0, -8}}, {-90, {8, 0}}, {450, {8, 0}}};
  for (const auto& [aim, from_hand] : throws) {
    SCOPED_TRACE(aim);
    throw_item(thrower, aim, Item::key);
    const dropped_item& thrown = *rt::first_of<dropped_item>();
    EXPECT_NEAR(thrown.x, thrower.x + from_hand.x, 1e-9);
    EXPECT_NEAR(thrown.y, thrower.y + from_hand.y, 1e-9);
    EXPECT_EQ(wrap360(thrown.direction), wrap360(aim)) << "it flies the way it was aimed";
    // Clears the floor so that first_of() finds the next throw and not this one.
    rt::destroy_all<dropped_item>();
  }
}

TEST_F(Weapons, ACreatureSwingsAClubThatHasNoRecord) {
  entity& clubber = foe({9, 0});
  // Three attempts give one swing, so the missing item record does not get round the readiness
  // check. Nor is the club thrown as a plain item would be, as the last expectation shows.
  for (int attempt = 0; attempt < 3; ++attempt) use_slot(clubber, 180, Spr::Spiked_Club_spr);
  EXPECT_EQ(rt::count_of<melee_weapon_basic>(), 1);
  ASSERT_TRUE(runs_out<melee_weapon_basic>(30));
  EXPECT_LT(health(hero), 100);
  EXPECT_FALSE(rt::any_of<dropped_item>());
}

TEST_F(Weapons, ABombWrecksADoorAtOnceAndHurtsWhenItsFuseEnds) {
  // A handle turns false once its instance is gone, which a plain reference could not tell. It is
  // checked before the bomb falls, so that a false handle later means the door was destroyed.
  const Handle<> door = closed_door(1);
  ASSERT_TRUE(door);
  rt::spawn<fall_bomb>(middle + Vec2{10, -cell_size});
  // By tick 38 the door has gone while the hero is still unhurt. The blast that halves his health
  // comes in the 15 ticks after that.
  run_ticks(38);
  EXPECT_FALSE(door);
  EXPECT_EQ(health(hero), 100);
  ASSERT_TRUE(runs_out<fall_bomb>(15));
  EXPECT_EQ(health(hero), 50);
}

TEST_F(Weapons, AThrownSwordDropsOnItsTargetOrWhereThatStood) {
  entity& target = foe({40, 0});
  const struct {
    bool stunned, vanishes;
  } fates[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& fate : fates) {
    SCOPED_TRACE(&fate - fates);
    hold(sword);
    SKM_Impail(hero);
    // Lets the sword get under way first, so the target is stunned or removed during the flight
    // and not before the throw.
    frame();
    if (fate.stunned) target.stun_for(toughness);  // it may not be hurt, yet the sword falls
    if (fate.vanishes) rt::world().deactivate(target);
    ASSERT_TRUE(runs_out<impailer>(200));
    // The target is shared by all three rounds, so the loss has to stay at the first round's 100.
    EXPECT_EQ(lost(target), 100) << "only the first strikes home";
  }
  // The dropped swords are not cleared between rounds, so the three pile up, one for each fate.
  EXPECT_EQ(rt::count_of<dropped_item>(), 3);
}

TEST_F(Weapons, AThrownEnchantedSwordFallsBackEnchanted) {
  foe({40, 0});
  // create_item() gives the enchanted sword a key of its own. The dropped item must carry that
  // key, as the plain sword's key would lose the enchantment.
  const ItemKey enchanted = create_item(sword);
  hold(enchanted);
  SKM_Impail(hero);
  ASSERT_TRUE(runs_out<impailer>(200));
  ASSERT_TRUE(rt::any_of<dropped_item>());
  EXPECT_EQ(rt::first_of<dropped_item>()->item_index, enchanted);
}

TEST_F(Weapons, SpecialMovesRecoverOnAnAlarmThatLeavesTheWeaponAlone) {
  constexpr int recovery_alarm = 3;
  foe({40, 0});
  hold(sword);
  SKM_Impail(hero);
  ASSERT_TRUE(rt::any_of<impailer>());
  EXPECT_EQ(hero.alarm[recovery_alarm], 150);
  EXPECT_EQ(hero.alarm[entity::spell_ready_alarm], rt::Instance::idle);

  entity& other = foe({0, 40});
  for (entity* user : {static_cast<entity*>(&hero), &other}) {
    user->Estat[Stat::melee_damage] = 4;
    // Set to show that it has no effect: the recoveries below depend on the delay alone.
    user->Estat[Stat::melee_speed] = 7;  // a swing's knack, not a thrust's
  }
  // Measures the weapon's own damage on a bare instance, then removes it, because first_of() must
  // find the thrust in the loop.
  const double plain = rt::spawn<melee_weapon_basic>(middle).damage;
  rt::destroy_all<melee_weapon_basic>();
  // The expected recoveries fit the delay less 4, held to at least one tick: 20 gives 16, and 4
  // gives 1 where the plain difference would be 0.
  const struct {
    entity* user;
    int delay, recovery;
  } thrusts[] = {{&hero, 20, 16}, {&hero, 4, 1}, {&other, 20, 16}};
  for (const auto& [user, delay, recovery] : thrusts) {
    SCOPED_TRACE(testing::Message() << delay << (user == &hero ? " by the player" : " by another"));
    poke_melee(*user, 90, Obj::melee_weapon_basic, delay);
    const auto& thrust = *rt::first_of<melee_weapon_basic>();
    EXPECT_EQ(thrust.damage, plain + 4);
    EXPECT_TRUE(thrust.M.is(hero)) << "a thrust is the player's, whoever makes it";
    EXPECT_EQ(thrust.faction, Factions::player_carrier);
    EXPECT_TRUE(thrust.player_cap);
    EXPECT_EQ(user->alarm[recovery_alarm], recovery);
    EXPECT_EQ(user->alarm[entity::spell_ready_alarm], rt::Instance::idle);
    rt::destroy_all<melee_weapon_basic>();
  }
}

TEST_F(Weapons, OnlyAPlayerHoldingFireTossesItsThings) {
  const auto vials = [] { return rt::count_of<potion_projectile_basic>(); };
  hold(Item::key, 2);
  hold(Item::poison_vial, 2, 2);
  // The round without fire goes first and must change nothing. The second then takes one from each
  // stack of two and leaves one key and one vial in flight.
  for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding);
    character().holding_fire = holding;
    toss_item(hero, 0, Item::key);
    toss_potion(hero, 0, Item::poison_vial, Obj::deadly_poison);
    EXPECT_EQ(carried(Item::key), holding ? 1 : 2);
    EXPECT_EQ(carried(Item::poison_vial), holding ? 1 : 2);
    EXPECT_EQ(rt::count_of<dropped_item>(), holding ? 1 : 0);
    EXPECT_EQ(vials(), holding ? 1 : 0);
  }

  // A creature's vial costs the player nothing, whether or not the player holds fire.
  entity& thrower = foe({0, 40});
  for (const bool holding : {false, true}) {
    character().holding_fire = holding;
    toss_potion(thrower, 90, Item::poison_vial, Obj::deadly_poison);
  }
  // One vial from the hero and two from the creature, all still in flight.
  EXPECT_EQ(vials(), 3);
  EXPECT_EQ(carried(Item::poison_vial), 1);
}

TEST_F(Weapons, ADeathArrowTakesTheGlobalSanityOfThePlayerAlone) {
  const entity& bystander = foe({0, 30});
  // One arrow starts on the hero and one on the bystander. The first is spent within the frame and
  // takes 2.5 sanity, while the second remains and does no harm.
  for (const Vec2 at : {hero.position(), bystander.position()}) rt::spawn<death_arrow_arrow>(at);
  frame();
  EXPECT_EQ(character().sanity, Character::full_sanity - 2.5);
  std::vector<std::string> said;
  for (const popper& text : rt::instances_of<popper>()) said.push_back(text.text);
  EXPECT_THAT(said, testing::ElementsAre("2.5"));
  EXPECT_EQ(rt::count_of<death_arrow_arrow>(), 1);
  EXPECT_EQ(lost(bystander), 0);
}

using Spells = Weapons;

TEST_F(Spells, BooksCostManaAndStavesDoNot) {
  for (const auto& [key, item] : item_map()) {
    if (item.type != ItemType::spell && item.type != ItemType::staff) continue;
    SCOPED_TRACE(get_item_name(key));
    const bool is_staff = item.type == ItemType::staff;
    const item_record& book = is_staff ? get_item_info(item.spellbook) : item;
    // One short of the price, so a book must refuse. With a cost of 10, say, mana starts at 9 and
    // nothing is cast, then rises to 10 and the second use leaves 0. A staff casts both times and
    // leaves the 10 alone.
    character().mana = book.mana_cost - 1;
    use(key);
    EXPECT_EQ(rt::count_of(book.spell), is_staff ? 1 : 0);
    ++character().mana;
    use(key);
    EXPECT_EQ(character().mana, is_staff ? book.mana_cost : 0);
    ASSERT_TRUE(rt::any_of(book.spell));
    // The bolt records the item in hand, which for a staff is the staff's key and not that of its
    // spellbook.
    EXPECT_EQ(rt::first_of<magic_bolt_basic>()->map_index, key);
    rt::destroy_all<magic_bolt_basic>();
  }
}

TEST_F(Spells, ACooldownLastsFromATickToTheLongestASpellMayTake) {
  entity& creature = foe({0, 40});
  const struct {
    Actor* caster;
    ItemKey held;
    // The result is held between 1 and 99999999. For the creature 45 is added and its magic speed
    // of 5 taken off, so a cooldown of 10 becomes 50.
    double cooldown, expected;
  } casts[] = {{&hero, Spr::Magic_Staff_spr, 1e9, 99999999},
               {&hero, Spr::Magic_Staff_spr, -20, 1},
               {&creature, Spr::Book_Of_Magic_Bolts_spr, 10, 10 + 45 - 5},
               {&creature, Spr::Book_Of_Magic_Bolts_spr, 1e9, 99999999}};
  for (const auto& [caster, held, cooldown, expected] : casts) {
    SCOPED_TRACE(testing::Message()
                 << cooldown << (caster == &hero ? " by a staff" : " by a book"));
    const item_record& staff = get_item_info(held);
    // A staff has its cooldown in the record of its spellbook, so the value has to be written
    // there to count.
    item_map().at(staff.type == ItemType::staff ? staff.spellbook : held).cooldown = cooldown;
    caster->Estat[Stat::magic_speed] = 5;
    caster->can_shoot = true;
    use_slot(*caster, 0, held);
    EXPECT_EQ(caster->Dalarm[ActorAlarm::weapon_ready], expected);
    if (caster == &hero) {
      EXPECT_EQ(hero.figure.staff_pulse, expected);
    }
  }
}

TEST_F(Spells, EveryBoltRunsItsCourse) {
  rt::spawn(Obj::decend, middle + Vec2{160, 160});
  for (const rt::ObjectInfo& kind : object_table()) {
    if (!object_is_related(kind.id, Obj::magic_bolt_basic)) continue;
    SCOPED_TRACE(kind.name);
    // Some kinds move their caster, as a blink does, so the hero is put back before the next one.
    hero.move_to(middle);
    cast(hero, kind.id);
    cast(foe({0, -60}), kind.id, 100);
    EXPECT_TRUE(runs_out<magic_bolt_basic>(305));
    // Removes the foe just made, since each kind gets a new one at the same place.
    rt::world().deactivate(Obj::skeleton);
  }
  EXPECT_TRUE(errors().Error_Log.empty());
}

TEST_F(Spells, FireIgnitesAndConfusionAndButterfliesDoNoHarm) {
  entity& victim = foe({30, 0});
  victim.Estat[Stat::flammable] = 1;
  for (const rt::ObjectId harmless : {Obj::confusion_bolt, Obj::butterbomb}) {
    cast(hero, harmless);
    ASSERT_TRUE(runs_out<magic_bolt_basic>(10));
  }
  // The harmless bolts come first, because the fire cast afterwards would spoil a check for no
  // loss at all.
  EXPECT_EQ(lost(victim), 0);
  EXPECT_GE(rt::count_of(Obj::butterfly), 10);

  use(Spr::Book_Of_Fire_spr);
  ASSERT_TRUE(runs_out<fire_bolt>(15));
  EXPECT_GT(victim.status.burning, 0);
}

TEST_F(Spells, HostileBoltsBounceApartAndMayThenHurtFriends) {
  // Handles, because either bolt may be destroyed on meeting. They start at 6 and 54 pixels, a gap
  // of 48 that closes from both sides.
  const Handle<magic_bolt_basic> mine = cast(hero, Obj::magic_bolt);
  const Handle<magic_bolt_basic> theirs = cast(foe({60, 0}), Obj::magic_bolt, 180);
  ASSERT_TRUE(run_until([&] { return mine->faction.is_named(); }, 10));
  // Still overlapping after the bounce, the two could meet again at once, so the bolt must already
  // stand clear.
  EXPECT_FALSE(rt::place_meeting(*mine, mine->position(), Obj::magic_bolt_basic))
      << "it backs out the way it came";
  run_ticks(10);
  ASSERT_TRUE(mine && theirs);
  EXPECT_TRUE(mine->faction.is_named());
  EXPECT_LT(mine->velocity().x, 0);
  EXPECT_GT(theirs->velocity().x, 0);
}

TEST_F(Spells, OnlyAnEnchantedBladeTurnsABoltBack) {
  const entity& caster = foe({26, 0});
  const ItemKey enchanted = create_item(sword);
  set_item_info(enchanted, &item_record::enchantment, std::string(Enchantment::heavy));
  // The enchanted blade must go first: health is not restored between rounds, so a hero hurt by
  // the second bolt would fail the check for the first.
  for (const ItemKey blade : {enchanted, sword}) {
    cast(caster, Obj::magic_bolt, 180);
    use(blade);
    run_ticks(20);
    EXPECT_EQ(health(hero) < 100, blade == sword);
  }
}

TEST_F(Spells, ShockLeapsToEnemiesInSightOfItsVictim) {
  wall_to_the_right(4);
  const entity& first = foe({30, 0});
  const entity& in_sight = foe({30, 50});
  // The wall lies between this foe and the victim, so the arc is stopped by sight. It stands 60
  // pixels from the victim, not much farther than the 50 of the one that is struck.
  const entity& hidden = foe({90, 0});
  cast(hero, Obj::shock_bolt);
  run_ticks(25);
  EXPECT_EQ(lost(first), 15);
  EXPECT_EQ(lost(in_sight), 15);
  EXPECT_EQ(lost(hidden), 0);
}

TEST_F(Spells, ShockLeapsFromNoCasterThatItCrossesOnItsWayOut) {
  entity& caster = foe({-40, 0});
  const entity& ally = foe({-80, 0});
  caster.can_shoot = true;
  // An aim of 270 is straight down, away from the ally on the left, so a shock reaching it could
  // come only from an arc.
  use_slot(caster, 270, Spr::Book_Of_Lightning_spr);
  ASSERT_TRUE(rt::any_of<shock_bolt>());
  for (int frames = 0; frames < 20; ++frames) {
    frame();
    // Checked after each frame, because an arc that came and went would not show at the end.
    ASSERT_EQ(rt::count_of<arc_shock>(), 0) << "after " << frames << " frames";
  }
  EXPECT_EQ(lost(ally), 0);
}

TEST_F(Spells, PossessionHomesAndWinsOverAnyoneButThePlayer) {
  entity& victim = foe({30, 40});
  // The bolt sets out to the right while its target is below and to the right, so it must turn to
  // reach it.
  cast(hero, Obj::possession_bolt).mtarget = victim;
  ASSERT_TRUE(runs_out<possession_bolt>(60));
  EXPECT_EQ(victim.Estat.faction, Factions::player);

  cast(foe({-30, 0}), Obj::possession_bolt);
  ASSERT_TRUE(runs_out<possession_bolt>(20));
  EXPECT_EQ(hero.Estat.faction, Factions::player);
}

TEST_F(Spells, DissolvingOpensOneCellInAnyDirectionButNeverTheOuterRing) {
  for (const Side side : sides) {
    const Cell wall = cell_at(middle) + cardinal_direction[side] + cardinal_direction[side];
    build_wall({wall.x, wall.y, wall.x, wall.y});
    cast(hero, Obj::dissolve_bolt, 90 * static_cast<int>(side));
    ASSERT_TRUE(runs_out<dissolve_bolt>(15));
    EXPECT_EQ(dungeon().mask_grid[wall], 0) << static_cast<int>(side);
  }
  EXPECT_EQ(rt::count_of(Obj::acid), 4);

  hero.move_to(centre_of({border_depth, 20}));
  // With one column opened by each bolt from border_depth - 1 outwards, column 1 falls to bolt
  // number border_depth - 1. The last two therefore strike column 0, which must hold.
  for (int bolt = 0; bolt < border_depth + 1; ++bolt) {
    cast(hero, Obj::dissolve_bolt, 180);
    ASSERT_TRUE(runs_out<dissolve_bolt>(30));
  }
  // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
  // inside the braces.
  EXPECT_EQ((dungeon().mask_grid[{1, 20}]), 0);
  EXPECT_EQ((dungeon().mask_grid[{0, 20}]), 1);
}

TEST_F(Spells, ABlinkEndsShortOfTheWallHoweverNearThatIs) {
  wall_to_the_right(10);
  // The second blink starts where the first ended, right against the wall, and must not carry the
  // hero into it.
  for (int blink = 0; blink < 2; ++blink) {
    cast(hero, Obj::blink_bolt);
    frame();
    // The wall's near face is half a cell before the centre of its column, and the hero stops
    // about a pixel short of it.
    EXPECT_NEAR(hero.bbox().right, middle.x + 10 * cell_size - half_cell.x - 1, 1);
  }
}

TEST_F(Spells, SmokeAndBlinkStopAtTheEdgeOfAFloorWithoutWalls) {
  dungeon().mask_grid.fill(0);
  mask_to_room();
  cast(hero, Obj::smoke_bolt);
  cast(hero, Obj::blink_bolt);
  frame();
  EXPECT_TRUE(rt::world().room().bounds().contains(hero.position()));
  EXPECT_EQ(rt::count_of(Obj::sight_blocker), 1);
  run_ticks(301);
  EXPECT_EQ(rt::count_of(Obj::sight_blocker), 0);
}

TEST_F(Spells, AFireWallScorchesUntilItBurnsOutAndNoneIsLeftByATeardown) {
  cast(hero, Obj::fire_wall_bolt);
  ASSERT_TRUE(run_until([] { return rt::any_of<fire_wall>(); }, 11));
  // foe() takes an offset from the middle, so the middle is subtracted to stand the victim in the
  // flames.
  const entity& victim = foe(rt::first_of<fire_wall>()->position() - middle);
  ASSERT_TRUE(runs_out<fire_wall>(241));
  EXPECT_GE(lost(victim), 5);

  flow().tearing_down = true;
  // Destroying the bolt during a teardown must not spawn flames, which would be new instances in a
  // floor that is being cleared.
  cast(hero, Obj::fire_wall_bolt).destroy();
  EXPECT_FALSE(rt::any_of<fire_wall>());
}

}  // namespace
}  // namespace mv
