// Chests, props, pools, hazards, fire and explosions, in the whole game.

#include <map>

#include "actors/inventory/bag.h"
#include "actors/objects/chests.h"
#include "actors/objects/explosion.h"
#include "actors/objects/pit.h"
#include "actors/objects/plants.h"
#include "actors/objects/water.h"
#include "actors/weapons/bombs.h"
#include "app/workshop.h"
#include "core/dungeon.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/particles/particles.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

// Starts every test on the bare hall and lets 40 ticks pass before its body runs, so the tests
// begin from a game already under way.
class Props : public Workshop {
 protected:
  void SetUp() override {
    start(hall());
    run_ticks(40);
  }

  /// The damage of each blast that is going on.
  static std::map<Cell, double> blasts() {
    // Keyed by cell, so two blasts in one cell collapse into a single entry holding the damage of
    // the later one. Compare the size with the number of instances to find such doubles.
    std::map<Cell, double> found;
    for (const fall_bomb& blast : rt::instances_of<fall_bomb>()) {
      found[cell_at(blast.position())] = blast.damage;
    }
    return found;
  }
};

TEST_F(Props, EachBreaksAfterItsNumberOfQuickStrikesAndIsLoggedOnce) {
  const std::pair<rt::ObjectId, int> strikes_needed[] = {
      {Obj::barrel, 1}, {Obj::barricade, 2}, {Obj::tombstone, 2}, {Obj::anvil, 3}};
  for (const auto& [kind, strikes] : strikes_needed) {
    // The log is counted by cell and all these props stand on the bench, so entries left from the
    // prop before would be counted again.
    memlist().clear();
    const Handle<> prop = place(kind);
    for (int count = 0; count < strikes; ++count) {
      // Checked before every strike, so a prop that breaks too early fails here. An anvil must
      // still stand after two strikes and be gone after the third.
      ASSERT_TRUE(prop) << rt::object_types()[kind].name;
      strike(prop->position(), 3);
    }
    EXPECT_FALSE(prop) << rt::object_types()[kind].name;
    EXPECT_EQ(times_logged(bench), 1);
  }

  memlist().clear();
  const Handle<> statue = place(Obj::statue_v1);
  // Twenty strikes leave the statue whole. It and the unopened chest are then removed by a plain
  // destroy, which must not log them as broken.
  for (int count = 0; count < 20; ++count) strike();
  ASSERT_TRUE(statue);
  statue->destroy();
  place(Obj::treasure_chest).destroy();
  EXPECT_EQ(times_logged(bench), 0) << "what was not broken comes back";
}

TEST_F(Props, EveryKindOfChestOpensOnceAndFades) {
  for (const rt::ObjectId kind :
       {Obj::havenstone_chest, Obj::food_chest, Obj::key_chest, Obj::armour_chest,
        Obj::weapons_chest, Obj::poison_chest, Obj::treasure_chest}) {
    SCOPED_TRACE(rt::object_types()[kind].name);
    memlist().clear();
    // Items released by the chest before would otherwise be counted as this one's.
    rt::destroy_all(Obj::item_basic);
    const Handle<treasure_chest_basic> chest = place<treasure_chest_basic>(kind);
    // Read before the strikes, since the chest is gone by the end. The treasure chest alone may
    // turn out empty.
    const bool holds_item = static_cast<bool>(chest->carry.item);
    EXPECT_TRUE(holds_item || kind == Obj::treasure_chest);
    strike(chest->position());
    // The second strike lands on a chest that is already opening, and must neither release nor log
    // anything twice.
    strike(chest->position());
    run_ticks(30);
    EXPECT_TRUE(chest);
    const int released = rt::count_of(Obj::item_basic);
    EXPECT_EQ(released > 0, holds_item);
    // The chest still stands 30 ticks after the strikes and must be gone 8 ticks later, so a
    // change to the length of the fade has to stay within that window.
    run_ticks(8);
    EXPECT_FALSE(chest);
    // Going away must not release the item a second time.
    EXPECT_EQ(rt::count_of(Obj::item_basic), released);
    EXPECT_EQ(times_logged(bench), 1);
  }
}

TEST_F(Props, AChestOpenedJustBeforeLeavingStaysGone) {
  // Goes down floor by floor until one has a treasure chest. Everything is activated first, so
  // that the search also takes in instances that were switched off.
  do {
    leave_by(Exit::stairs_down);
    rt::world().activate_all();
  } while (!rt::any_of(Obj::treasure_chest));
  auto& chest = *rt::as<treasure_chest_basic>(rt::first_of(Obj::treasure_chest));
  // Copied because the chest belongs to the floor that is about to be left.
  const Cell cell = chest.cell;
  // Marks the chest as opened without running the frames in which it would fade, so leaving the
  // floor has to do the logging.
  chest.shaked = true;
  leave_by(Exit::stairs_up);
  leave_by(Exit::stairs_down);
  EXPECT_EQ(times_logged(cell), 1);
  rt::world().activate_all();
  // The box is small and lies about the middle of the cell, so a chest in a neighbouring cell does
  // not count.
  EXPECT_FALSE(rt::hits<treasure_chest_basic>(Rect::around(centre_of(cell), half_cell / 2)));
}

TEST_F(Props, ARedBarrelSlowsTimeButNeverThawsTheInventory) {
  hero().Estat[Stat::armour] = 1000;
  Handle<> keg = place(Obj::red_barrel);
  strike();
  run_ticks(20);
  EXPECT_LT(timing().scale, ticks_per_second / 2);
  // The barrel slows time while it burns down, and full speed must be back by the time it has
  // gone.
  run_until([&] { return !keg; });
  EXPECT_EQ(timing().scale, ticks_per_second);
  EXPECT_EQ(times_logged(bench), 1);

  run_ticks(20);
  keg = place(Obj::red_barrel);
  strike();
  // Two ticks leave the barrel lit but still there when the inventory opens. Destroying it then
  // must not set the clock going again, though its end normally restores the speed.
  run_ticks(2);
  open_inventory();
  run_ticks(10);
  EXPECT_TRUE(timing().frozen());
  keg->destroy();
  EXPECT_TRUE(timing().frozen());
}

TEST_F(Props, BarrelsChainAndWallsGiveShelter) {
  const Cell centre{33, 25}, second{36, 25};
  // The door stands at (31, 25), between the centre and the cell (30, 25) that must stay free of
  // blasts.
  dungeon().tiles[Layer::wall][centre - Cell{2, 0}] = Tile::closed_door;
  const Handle<> keg = place(Obj::red_barrel, second);
  Explosion(6, centre);

  // No frame runs after the explosion is made, so the barrel three cells away has to go off within
  // that same call.
  const auto damage = blasts();
  EXPECT_FALSE(keg);
  EXPECT_EQ(times_logged(second), 1);
  EXPECT_EQ(rt::count_of<fall_bomb>(), std::ssize(damage)) << "one blast a cell";
  EXPECT_EQ(damage.at(centre), 90);
  // This cell is (41, 25), eight cells from the first centre but five from the barrel, where the
  // damage is half of the 90 at the centre.
  EXPECT_EQ(damage.at(second + Cell{5, 0}), 45);
  EXPECT_FALSE(damage.contains(centre - Cell{3, 0}));
}

TEST_F(Props, AnExplosionAtTheEdgeOfTheFloorIsClipped) {
  // With the walls gone, nothing but the edge of the floor is left to stop the blasts.
  dungeon().tiles[Layer::wall].fill(Tile::none);
  Explosion(6, {0, 0});
  Explosion(6, {whole_floor.x2, whole_floor.y2});
  ASSERT_FALSE(blasts().empty());
  for (const auto& [cell, damage] : blasts()) EXPECT_TRUE(whole_floor.contains(cell));
}

TEST_F(Props, AnExplosionsFlamesBurstAroundTheCornersOfItsCells) {
  // Leaves the explosion's own particles as the only ones to be measured.
  PS(psys_above).clear_particles();
  Explosion(6, bench);
  const auto damage = blasts();
  ASSERT_FALSE(damage.empty());
  // Finds the smallest box of cells that holds every blast, starting from the first one.
  Cell low = damage.begin()->first, high = low;
  for (const auto& [cell, strength] : damage) {
    low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
  }
  // Runs from corner to corner of the outermost cells, not from middle to middle, and is then
  // widened by half a cell. Flames centred on the middles could overshoot it to the right and
  // below.
  const Rect reach = Rect::between(corner_of(low), corner_of(high)).grown(half_cell.x);
  ASSERT_GT(PS(psys_above).count(), damage.size());
  for (const rt::Particle& particle : PS(psys_above).particles()) {
    EXPECT_TRUE(reach.contains(particle.position))
        << particle.position.x << ", " << particle.position.y;
  }
}

TEST_F(Props, ALawnBurnsRingByRingAndOnlyOnce) {
  for (const Cell cell : Region::around(bench + Cell{1, 0}, 2)) place(Obj::grass, cell);
  grass& middle = *rt::first_hit<grass>(centre_of(bench + Cell{1, 0}));
  middle.catch_fire();
  // The tuft is already alight, so a second fire on it must be gone as soon as it is made.
  EXPECT_TRUE(rt::spawn<fire_spread>(middle.position() + half_cell).is_gone());
  // The lawn is five cells by five, so the rings bring the fires to 1, 9 and 25. A pass takes 33
  // ticks, and the counts are read at ticks 5, 38 and 71.
  for (const int fires : {1, 9, 25}) {
    run_ticks(5);
    EXPECT_EQ(rt::count_of<fire_spread>(), fires);
    run_ticks(28);
  }
  // Some 99 ticks on, the first tuft is still burning, so the fires counted above include it.
  EXPECT_FALSE(middle.burnt);
  stand_at(centre_of(bench));
  EXPECT_GT(hero().status.burning, 0);
  stand_at(centre_of(hall_start));

  // Long enough for the last ring to burn out. Lighting the burnt lawn again must then start
  // nothing.
  run_ticks(130);
  ignite(middle.position());
  EXPECT_FALSE(rt::any_of<fire_spread>());
  for (const grass& tuft : rt::instances_of<grass>()) EXPECT_TRUE(tuft.burnt);
}

TEST_F(Props, CutGrassShedsClippingsOfItsOwnTintThatDarkenToHalfAsTheyFall) {
  const grass& tuft = place<grass>(Obj::grass);
  PS(psys_above).clear_particles();
  strike();
  const Colour tint = tuft.image_blend;
  std::vector<rt::Particle> clippings;
  std::ranges::copy_if(
      PS(psys_above).particles(), std::back_inserter(clippings),
      [](const rt::Particle& bit) { return bit.type == &PST[Fx::grass_clipping]; });
  ASSERT_GE(clippings.size(), 5);
  for (rt::Particle& clipping : clippings) {
    EXPECT_EQ(clipping.colour(), tint);
    // Puts the copied clipping at the end of its life, where its colour must be half as bright as
    // the tint it began with.
    clipping.age = clipping.life;
    EXPECT_EQ(clipping.colour(), rt::darkened(tint, 0.5));
  }
}

TEST_F(Props, AButterflysWingsFollowItsBeat) {
  butterfly& fly = rt::spawn<butterfly>(centre_of(bench));
  // Half a tick adds at most 12.5, so the beat has reached 72.5 at most when the image is read.
  fly.mspeed = 60;  // degrees; a tick at most adds 25 to it
  run_frames(1);    // half a tick
  EXPECT_EQ(fly.image_index, 1);
}

TEST_F(Props, APoolShowsABankOnEachDrySide) {
  const Region lake = Region::around(bench, 1);
  for (const Cell cell : lake) place(Obj::shallow_water, cell);
  const water& puddle = place<water>(Obj::acid, hall_start + Cell{0, 2});
  run_frames(2);
  std::vector<int> borders;
  for (const Cell cell : lake) borders.push_back(rt::first_hit<water>(centre_of(cell))->border);
  // The middle cell comes fifth and has water on all sides, which gives 15. The other eight each
  // lack water on a different side or corner pair, so their numbers all differ.
  EXPECT_EQ(borders, (std::vector{6, 0, 5, 1, 15, 3, 7, 2, 4}));
  // The acid touches no other pool and so is dry all round.
  EXPECT_EQ(puddle.border, 14);
}

TEST_F(Props, APitLosesCreaturesButLetsThePlayerOutBesideTheWalls) {
  const Cell corner = hall_cells.corner();
  pit& hole = place<pit>(Obj::pit, corner);
  stand_at(centre_of(corner + Cell{1, 1}), 120);
  const Handle<> lost = rt::spawn(Obj::skeleton, centre_of(corner));
  const Handle<> vanishing = rt::spawn(Obj::skeleton, centre_of(corner));
  run_frames(2);
  ASSERT_EQ(hole.pitted.size(), 2U);
  // One skeleton is destroyed while it falls. The pit must drop it from its list as well as the
  // one that it swallows itself.
  vanishing->destroy();
  run_ticks(70);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(hole.pitted.empty());

  for (int fall = 0; fall < 8; ++fall) {
    hero().Estat[Stat::health] = 100;
    stand_at(centre_of(corner));
    // A fall costs 10 health at once, before the player is let out.
    EXPECT_EQ(health(), 90);
    run_until([&] { return hole.pitted.empty(); });
    EXPECT_TRUE(hero().visible && !hero().melee_hit);
    EXPECT_FALSE(rt::hits(rt::Placed(hero()), Obj::back_controller));
  }
}

TEST_F(Props, APitRingedByRockLetsThePlayerOutBeyondTheRockNotIntoIt) {
  // Rock from 8 to 15 pixels out on every side: every spot the pit tries, a cell from its middle,
  // lies in it, and the open floor beyond is nearer to each of them than the hole is.
  pit& hole = place<pit>(Obj::pit, bench);
  const Vec2 middle = centre_of(bench);
  constexpr double inner = 8, outer = 15;
  // The strips above and below take the full width and the side ones fill the height between them,
  // so the ring has no gap at its corners.
  const Rect strips[] = {Rect::between({-outer, -outer}, {outer, -inner}),
                         Rect::between({-outer, inner}, {outer, outer}),
                         Rect::between({-outer, -inner}, {-inner, inner}),
                         Rect::between({inner, -inner}, {outer, inner})};
  for (const Rect& strip : strips) {
    rt::Instance& rock = rt::spawn(Obj::solid_block, middle + strip.corner());
    rock.mask_index = Spr::cell_mask;
    // Stretches a mask of one cell over the strip. The top one, for example, has to cover 30 by 7
    // pixels.
    rock.image_scale = strip.size() / cell_size;
  }

  for (int fall = 0; fall < 6; ++fall) {
    stand_at(middle);
    ASSERT_EQ(hole.pitted.size(), 1U);
    run_until([&] { return hole.pitted.empty(); });
    run_frames(2);  // a player let out over the hole would fall in again by now
    const Vec2 away = hero().position() - middle;
    SCOPED_TRACE(testing::Message() << "out at " << away.x << ", " << away.y);
    EXPECT_FALSE(rt::hits(rt::Placed(hero()), Obj::back_controller)) << "shut in the rock";
    EXPECT_TRUE(hole.pitted.empty() && hero().visible) << "back in the hole";
    // The ring is square, so the larger of the two offsets tells whether the player is past it:
    // (15, 3) is outside, while (14, 14) is still in the rock.
    EXPECT_GE(std::max(std::abs(away.x), std::abs(away.y)), outer);
  }
}

TEST_F(Props, EachTrapHurtsWhoeverStepsOnIt) {
  for (const rt::ObjectId kind : {Obj::bear_trap, Obj::trap, Obj::lava, Obj::spikey}) {
    hero().Estat[Stat::health] = 100;
    const Handle<> hazard = place(kind);
    stand_at(centre_of(bench), 120);
    EXPECT_LT(health(), 100) << rt::object_types()[kind].name;
    hazard->destroy();
    // Cleared after the hazard has gone, so that no lingering harm carries over to the next kind
    // and nothing is there to bring it back.
    hero().status = {};
    stand_at(centre_of(hall_start), 120);
  }
}

TEST_F(Props, ABearTrapShutByAStrikeIsHarmlessUntilItOpens) {
  place(Obj::bear_trap);
  strike();
  stand_at(centre_of(bench), 190);
  EXPECT_EQ(health(), 100);
  // The trap stays shut for the 190 frames before this and must open and bite within these ten.
  run_frames(10);
  EXPECT_LT(health(), 100);
}

TEST_F(Props, AGrappleBugPoisonsOnlyWhileTimeRuns) {
  const Handle<> bug = rt::spawn(Obj::grapple_bug, hero().position());
  run_ticks(5);
  open_inventory();
  run_frames(2);
  // Taken once the inventory is open, so the 30 ticks that follow measure what happens while time
  // stands still.
  const double poison = hero().status.poisoned;
  EXPECT_GT(poison, 0);
  run_ticks(30);
  EXPECT_NEAR(hero().status.poisoned, poison, 0.01);
  close_inventory();
  strike(bug->position());
  EXPECT_FALSE(bug);
}

}  // namespace
}  // namespace mv
