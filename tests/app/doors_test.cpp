// Doors, keys and lock-picking, in the whole game.

#include "actors/inventory/bag.h"
#include "actors/objects/door.h"
#include "actors/objects/lockpicking.h"
#include "actors/weapons/bombs.h"
#include "app/workshop.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/settings.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

// Builds a hall that is cut by two walls with locked doors in them, and has helpers that walk
// through it and work the lock as a player would, by keys and pointer. Columns and rows of the
// lock are in interface units, which display().hud() turns into window positions.
class Doors : public Workshop {
 protected:
  static constexpr Cell near{26, 25}, far{40, 22}, stranger{26, 28};

  /// Two walls across the hall. `near` and `far`, which is out of view, share a lock.
  void start_with_doors() {
    GridArray level = hall();
    // Each wall fills one column from the hall's top to its bottom, so its gaps are the only ways
    // through. The gaps must be cut after the filling.
    for (const int x : {near.x, far.x}) {
      level[Layer::wall].fill({x, hall_cells.y1, x, hall_cells.y2}, Tile::stone);
    }
    for (const Cell gap : {near, far, stranger}) {
      level[Layer::wall][gap] = Tile::none;
      // The negative decoration code under a door names its lock. Doors with equal codes open
      // together: -1 for `near` and `far`, -2 for the stranger.
      level[Layer::decoration][gap] = gap == stranger ? -2 : -1;
      level[Layer::object][gap] = code_of(Obj::locked_door);
    }
    start(level);
    run_ticks(40);
  }

  static door& door_at(Cell cell) {
    // Goes through all instances, as the far door rests out of view. Throwing when there is none
    // lets callers use the reference without a check.
    for (rt::Instance* instance : rt::world().all_instances()) {
      if (door* found = rt::as<door>(instance); found && found->cell == cell) return *found;
    }
    throw std::runtime_error("no door there");
  }
  static int wall_code(Cell cell) { return dungeon().tiles[Layer::wall][cell]; }

  void walk_right(int ticks) {
    send(rt::KeyEvent{rt::Key::d, true});
    run_ticks(ticks);
    send(rt::KeyEvent{rt::Key::d, false});
  }

  void hold_pick(double column, double row, int frames) {
    send(rt::MouseMoveEvent{display().hud(column, row)});
    run_frames(frames);
  }
  /// Under the pin, and then up by `pace` rows a frame.
  void lift_pin(int pin, double pace = 0.1) {
    // The pins stand 12 columns apart from column 134, so pin 4 is at 134 + 48 = 182.
    const double column = 134 + 12 * pin;
    hold_pick(column, 72, 30);
    // From row 72 to 61 takes about 110 steps at the usual pace but only 16 at 0.7. No frames are
    // added to the one that sending the event takes, or the pace would be slower than asked.
    for (double row = 72; row > 61; row -= pace) hold_pick(column, row, 0);
  }
  void pick_open() {
    // Goes from the rightmost pin to the left, the side from which the pick comes in.
    for (int pin = Lockpicking::pins - 1; pin >= 0; --pin) lift_pin(pin);
    run_frames(2);
  }
};

TEST_F(Doors, OneKeyUnlocksTheWholeGroup) {
  start_with_doors();
  // Takes away any keys that the player starts with, so that the first walk has to end at the
  // locked door.
  while (pull_item(Item::key)) {
  }
  walk_right(40);
  EXPECT_LT(hero().x, centre_of(near).x);
  EXPECT_EQ(wall_code(near), Tile::closed_door);
  EXPECT_TRUE(dungeon().MPGrid.is_blocked(far));

  secret_pick_up_item({Item::key, 2});
  walk_right(30);
  EXPECT_GT(hero().x, corner_of(near).x + cell_size);
  // Two keys were given and one is left: the group costs a single key, however many doors it has.
  EXPECT_EQ(pull_item_all(Item::key), 1);
  EXPECT_EQ(wall_code(near), Tile::none);
  // The far door is unlocked but stays shut. Paths may lead through it all the same, since it no
  // longer needs a key.
  EXPECT_FALSE(door_at(far).locked || door_at(far).open);
  EXPECT_TRUE(dungeon().MPGrid.is_free(far));
  EXPECT_EQ(times_logged(near, code_of(Obj::door)), 1);
  EXPECT_EQ(times_logged(far, code_of(Obj::door)), 1);
  EXPECT_TRUE(door_at(stranger).locked);
}

TEST_F(Doors, APickedGroupIsStillUnlockedOnTheNextVisit) {
  start();
  leave_by(Exit::stairs_down);
  // Goes down floor by floor until a generated one has a locked door.
  while (!dungeon().tiles[Layer::object].find(code_of(Obj::locked_door))) {
    leave_by(Exit::stairs_down);
  }
  const Cell cell = *dungeon().tiles[Layer::object].find(code_of(Obj::locked_door));
  // A door has walls on two opposite sides. If the cell to its right is free, the way leads
  // through it sideways, and otherwise up and down.
  const Side outside = wall_code(cell + Cell{1, 0}) == Tile::none ? Side::right : Side::down;
  // Creatures of a real floor may attack during the long picking, and this much armour keeps the
  // player alive.
  hero().Estat[Stat::armour] = 1000;
  stand_at(centre_of(cell + cardinal_direction[outside]), 200);
  start_picking(door_at(cell));
  pick_open();
  ASSERT_FALSE(door_at(cell).locked);

  leave_by(Exit::stairs_up);
  leave_by(Exit::stairs_down);
  EXPECT_FALSE(door_at(cell).locked || door_at(cell).open);
}

TEST_F(Doors, ARaisedPickCannotPassAPinAndHasteDropsThoseThatAreSet) {
  start_with_doors();
  start_picking(door_at(near));
  // Raised at the far right and then pulled all the way left, the pick is caught at 185, three
  // columns short of passing pin 4 at 182.
  hold_pick(200, 0, 40);
  hold_pick(0, 0, 40);
  EXPECT_DOUBLE_EQ(lockpicking().lockpick_x, 185 * display().wf);
  EXPECT_DOUBLE_EQ(lockpicking().lockpick_y, 60.5 * display().hf);

  lift_pin(4);
  ASSERT_GT(lockpicking().lockpin[4], 5 * display().hf);
  // The jostle is random, so haste may get away with it a few times.
  for (int tries = 0; tries < 20 && lockpicking().lockpin[4] >= 5 * display().hf; ++tries) {
    // Puts pin 3 back down, so that every try lifts it anew, seven times as fast as the pace that
    // sets a pin.
    lockpicking().lockpin[3] = 0;
    lift_pin(3, 0.7);
  }
  EXPECT_LT(lockpicking().lockpin[4], 5 * display().hf);
}

TEST_F(Doors, PickingCanBeLeftByKeyPadOrTouchAndEndsWithItsDoor) {
  start_with_doors();
  send(rt::PadPlugEvent{});
  use_gamepad(0, 0.15);
  // Starts on the near door each time and tells whether this one event ended the picking.
  const auto closed_by = [&](const rt::Event& event) {
    start_picking(door_at(near));
    send(event);
    return !picking_a_lock();
  };
  const Vec2 outside_the_panel = display().hud(100, 10);
  send(rt::MouseMoveEvent{outside_the_panel});
  EXPECT_FALSE(closed_by(rt::MouseButtonEvent{})) << "a desktop has keys for that";
  send(rt::MouseButtonEvent{.down = false});
  EXPECT_TRUE(closed_by(rt::KeyEvent{rt::Key::space}));
  EXPECT_TRUE(closed_by(rt::PadButtonEvent{}));
  settings().os_base = Platform::touch;
  EXPECT_FALSE(closed_by(rt::TouchEvent{0, display().hud(180, 70)})) << "that holds the pick";
  // A second finger counts on its own: the first one, inside the panel, goes on holding the pick.
  EXPECT_TRUE(closed_by(rt::TouchEvent{1, outside_the_panel}));
  settings().os_base = Platform::desktop;

  start_picking(door_at(stranger));
  // The picking also has to end when its door is unlocked by other means, and below when a blast
  // destroys the door.
  door_at(stranger).locked = false;
  run_frames(1);
  EXPECT_FALSE(picking_a_lock());

  start_picking(door_at(near));
  fall_bomb::blast_at(centre_of(near), 1);
  run_frames(2);
  EXPECT_FALSE(picking_a_lock());
  EXPECT_EQ(wall_code(near), Tile::none);
  EXPECT_TRUE(dungeon().MPGrid.is_free(near));
}

TEST_F(Doors, ADoorOpenedOrUnlockedAtOnceBlocksNeitherSightNorPaths) {
  start_with_doors();
  const Cell opened{near.x, 22}, unlocked{near.x, 30};
  for (const Cell gap : {opened, unlocked}) {
    // The gaps are cut by hand in the finished floor, so both the wall code and the path grid have
    // to be cleared before a door is placed.
    dungeon().tiles[Layer::wall][gap] = Tile::none;
    dungeon().MPGrid.free(gap);
  }
  // Both flags are set before the door's first frame, which must not close off the cell as for a
  // door that is shut or locked.
  place<door>(Obj::door, opened).open = true;
  place<door>(Obj::locked_door, unlocked).locked = false;
  run_frames(12);
  EXPECT_EQ(wall_code(opened), Tile::none);
  EXPECT_TRUE(dungeon().MPGrid.is_free(unlocked));
}

TEST_F(Doors, OnlyTheLockpickStartsTheGame) {
  start_with_doors();
  stand_at(corner_of(near) + Vec2{2, 8}, 30);
  send(rt::MouseMoveEvent{display().hud(hud_width, hud_height / 2)});
  // The dagger goes first, because a picking that the lockpick had started would still be open
  // when the dagger is tried.
  for (const ItemKey tool : {ItemKey(Spr::Dagger_spr), Item::lockpick}) {
    Inventory()[{character().offhand, Bag::hotbar_row}] = {tool, 1};
    Define_Equipment();
    stand_at(corner_of(near) + Vec2{2, 8});
    click();
    run_ticks(40);
    EXPECT_EQ(picking_a_lock(), tool == Item::lockpick);
  }
}

TEST_F(Doors, ADoorNeedsWallsOnJustTwoOppositeSidesAndLeavesOtherWallsAlone) {
  start(hall());
  const Cell corner = hall_cells.corner(), rock{10, 10};
  // Two walls that meet in a corner are not enough, and neither is solid rock on all sides. A
  // refused door must also leave the rock's cell blocked.
  for (const Cell cell : {bench, corner, rock}) EXPECT_TRUE(place(Obj::door, cell).is_gone());
  EXPECT_TRUE(dungeon().MPGrid.is_blocked(rock));
}

}  // namespace
}  // namespace mv
