// The player: its controls, its body and mind, and its death.

#include "actors/objects/floor_items.h"
#include "actors/player/aiming.h"
#include "actors/player/death.h"
#include "actors/player/tutorial.h"
#include "actors/playground.h"
#include "actors/weapons/swing.h"
#include "actors/weapons/vials.h"
#include "core/controls.h"
#include "core/sound.h"
#include "effects/messages.h"
#include "effects/scene.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

using rt::Key;
using Phase = rt::TouchEvent::Phase;

// The three ways to steer the hero, each of which must give the same walk.
enum class Scheme { keys, touch, pad };

struct Rig {
  Scheme scheme = Scheme::keys;
  int fps = 60;
  rt::WindowSize window{};
};

rt::RuntimeOptions options_for(const Rig& rig) {
  rt::RuntimeOptions options = rt::test::baked_options();
  // Touch controls come with Android. Keys and pad both run as Linux, so the pad must still be
  // plugged in after the start.
  options.os = rig.scheme == Scheme::touch ? rt::Os::android : rt::Os::linux;
  options.window = rig.window;
  return options;
}

class Walker : public Playground {
 public:
  explicit Walker(const Rig& rig) : Playground(options_for(rig)), rig_(rig) {
    if (rig.scheme != Scheme::pad) return;
    runtime.push(rt::PadPlugEvent{});
    use_gamepad(0, 0.05);
  }

  /// Holds the controls that way for so many seconds. Neither part of `way` is negative.
  void push(Vec2 way, double seconds) {
    // Lies in the left half of the screen, where a finger steers; the right half is for aiming.
    constexpr Vec2 thumb{200, 300};
    switch (rig_.scheme) {
      case Scheme::keys:
        // Each key is sent as held or released by the sign of its part, so an empty `way` lets go
        // of both.
        runtime.push(rt::KeyEvent{Key::d, way.x > 0});
        runtime.push(rt::KeyEvent{Key::s, way.y > 0});
        break;
      case Scheme::pad:
        runtime.push(rt::PadAxisEvent{0, rt::PadAxis::left_x, way.x});
        runtime.push(rt::PadAxisEvent{0, rt::PadAxis::left_y, way.y});
        break;
      case Scheme::touch:
        // The finger goes down once and stays down over later calls, until an empty `way` lifts
        // it.
        if (!aiming().lside) runtime.push(rt::TouchEvent{0, thumb, Phase::down});
        // Gives the game one frame at 30 a second, or two at 60, to take in the touch before the
        // finger moves away from where it landed.
        run(1.0 / 30);
        runtime.push(rt::TouchEvent{0, thumb + way * 120, way == Vec2{} ? Phase::up : Phase::move});
    }
    run(seconds);
  }

 private:
  void run(double seconds) {
    // Turns seconds into whole frames, so 2 seconds are 60 frames at a rate of 30 and 120 at 60.
    // Rounding to the nearest keeps a fraction just below a whole number from losing a frame.
    for (int left = rt::nearest_int(seconds * rig_.fps); left > 0; --left) {
      timing().advance(1.0 / rig_.fps);
      runtime.frame();
    }
  }

  Rig rig_;
};

TEST(Walking, CoversTheSameGroundWhateverTheControlsFrameRateAndWindow) {
  for (const Scheme scheme : {Scheme::keys, Scheme::touch, Scheme::pad}) {
    // The plain case, then half the frame rate, then a much larger window.
    for (const Rig rig : {Rig{scheme}, Rig{scheme, 30}, Rig{scheme, 60, {3840, 2160}}}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(scheme) << " at " << rig.fps << " in " << rig.window.width);
      Walker walker(rig);
      walker.push({1, 0}, 2);
      EXPECT_NEAR(walker.hero.myspeed, 1.25, 0.001);
      // An empty push lets go of the controls. The distance checked below therefore includes the
      // glide to a halt.
      walker.push({}, 1);
      EXPECT_NEAR(walker.hero.x - Arena::middle.x, 74, 1.5);
      EXPECT_EQ(walker.hero.y, Arena::middle.y);
      EXPECT_LT(walker.hero.myspeed, 0.001);
      // Walking alone has brought the tutorial on to its next stage.
      EXPECT_EQ(tutorial_stage(), TutorialStage::use_item);
    }
  }
}

TEST(Walking, SlidesAlongAWall) {
  for (const Scheme scheme : {Scheme::keys, Scheme::touch, Scheme::pad}) {
    Walker walker({scheme});
    walker.wall_to_the_right(1);
    walker.push({1, 1}, 2);
    // The wall begins half a cell from the middle. The hero's right edge stops there while its
    // downward movement goes on.
    EXPECT_NEAR(walker.hero.bbox().right, Arena::middle.x + half_cell.x, 0.5);
    EXPECT_GT(walker.hero.y, Arena::middle.y + 45);
    EXPECT_FALSE(rt::hits(rt::Placed(walker.hero), Obj::back_controller));
  }
}

TEST(TouchControls, TheRightHalfFiresOnReleaseAndATapFiresTheSameWayAgain) {
  Playground ground(options_for({Scheme::touch}));
  ground.hold(Spr::Steel_Sword_spr);
  constexpr Vec2 thumb{1000, 400};
  // The first drag aims straight up, which is 90 degrees. The second is a mere tap and must repeat
  // that direction.
  for (const Vec2 drag : {Vec2{0, -80}, Vec2{}}) {
    ground.runtime.push(rt::TouchEvent{1, thumb, Phase::down});
    ground.frame();
    EXPECT_FALSE(rt::any_of<melee_weapon_basic>());
    ground.runtime.push(rt::TouchEvent{1, thumb + drag, Phase::up});
    ground.frame();
    ASSERT_TRUE(rt::any_of<melee_weapon_basic>());
    EXPECT_DOUBLE_EQ(rt::first_of<melee_weapon_basic>()->direction, 90);
    // Lets the swing end, since the next round begins by checking that there is none.
    ground.run_ticks(30);
    EXPECT_FALSE(aiming().AIM);
  }
}

TEST(TouchControls, ADraggedQuickSlotIsAimedByItsOwnFingerWhateverTheOtherDoes) {
  Playground ground(options_for({Scheme::touch}));
  ground.hold(Spr::Steel_Sword_spr);
  ground.hold(Item::poison_vial, 2, 4);
  // The middle of the fourth quick slot, the same spot as `quick_slot(4)`: 17 * 4 - 77.5 is -9.5.
  const Vec2 slot = Vec2{view_width - 9.5, view_height - 10} * display().room_pixel();
  // The throw is aimed from this point and not from the slot where the finger went down.
  const Vec2 drag_origin = Vec2{view_width - 42.5, view_height - 35} * display().hud_unit();
  constexpr Vec2 thumb{1000, 300}, let_go{700, 100};
  ground.runtime.push(rt::TouchEvent{0, slot, Phase::down});
  ground.frame();
  // A second finger lands on the firing side while the first still drags the slot.
  ground.runtime.push(rt::TouchEvent{1, thumb, Phase::down});
  ground.frame();
  ground.runtime.push(rt::TouchEvent{0, let_go, Phase::up});
  ground.frame();
  ASSERT_TRUE(rt::any_of<potion_projectile_basic>());
  EXPECT_NEAR(rt::first_of<potion_projectile_basic>()->direction,
              rt::direction_to(drag_origin, let_go), 1e-9);

  // This release would normally swing the sword, but its press fell within the other drag and so
  // counts for nothing.
  ground.runtime.push(rt::TouchEvent{1, thumb + Vec2{0, 80}, Phase::up});
  ground.frame();
  EXPECT_EQ(ground.carried(Item::poison_vial), 1);
  EXPECT_FALSE(rt::any_of<melee_weapon_basic>()) << "its press came while the slot was dragged";
}

class Player : public testing::Test, public Playground {
 protected:
  static Vec2 quick_slot(int column) {
    // The slots lie 17 apart along the bottom edge, counted from the right side of the view.
    return Vec2{view_width - 77.5 + 17 * column, view_height - 10} * display().room_pixel();
  }
  // Presses at one point and releases at the other, with a frame after each. With both points the
  // same it is a tap.
  void drag(Vec2 from, Vec2 to) {
    for (const bool down : {true, false}) {
      runtime.push(rt::MouseMoveEvent{down ? from : to});
      runtime.push(rt::MouseButtonEvent{.down = down});
      frame();
    }
  }
  // Press and release arrive before the same frame, so even so short a touch of the button must
  // count.
  void press(rt::PadButton button) {
    runtime.push(rt::PadButtonEvent{0, button, true});
    runtime.push(rt::PadButtonEvent{0, button, false});
    frame();
  }
};

TEST_F(Player, AQuickSlotIsChosenByATapAndUsedByADrag) {
  hold(Spr::Steel_Sword_spr);
  hold(create_item(Spr::Sturdy_Bow_spr), 1, 2);
  hold(Item::poison_vial, 2, 4);

  // Tapping the empty third slot must leave the choice on the first.
  drag(quick_slot(3), quick_slot(3));
  EXPECT_EQ(character().offhand, 1) << "an empty one";
  // Pulling a vial out of its slot throws it towards the middle of the screen, without swinging
  // the sword in hand.
  drag(quick_slot(4), display().size() / 2);
  EXPECT_EQ(carried(Item::poison_vial), 1);
  EXPECT_FALSE(rt::any_of<melee_weapon_basic>());
  drag(quick_slot(2), quick_slot(2));
  EXPECT_EQ(character().offhand, 2);
  EXPECT_EQ(aiming().launcher_index, AimGuide::bow) << "a copy of the bow is a bow too";
}

TEST_F(Player, APadFiresOnlyWhileItAims) {
  runtime.push(rt::PadPlugEvent{});
  use_gamepad(0, 0.05);
  hold(Spr::Steel_Sword_spr, 1, 4);
  press(rt::PadButton::left_bumper);
  EXPECT_EQ(character().offhand, 4);
  // The right stick is still at rest, so no weapon may be used.
  press(rt::PadButton::right_bumper);
  EXPECT_FALSE(rt::any_of<melee_weapon_basic>());

  // Holding the stick to the left gives the aim of 180 degrees that the trigger then fires along.
  runtime.push(rt::PadAxisEvent{0, rt::PadAxis::right_x, -1});
  runtime.push(rt::PadAxisEvent{0, rt::PadAxis::right_trigger, 1});
  frame();
  ASSERT_TRUE(rt::any_of<melee_weapon_basic>());
  EXPECT_DOUBLE_EQ(rt::first_of<melee_weapon_basic>()->direction, 180);
}

TEST_F(Player, IsStoppedByAClosedDoorAndNeverLeapsFar) {
  const rt::Instance& door = closed_door(2);
  // At such a speed an unbroken step would carry the hero through a door two cells away. It must
  // end up 20 further on, with its edge short of the door.
  hero.myspeed = 1000;
  for (int step = 0; step < 5; ++step) hero.check_move({1, 0});
  EXPECT_EQ(hero.x, middle.x + 20);
  EXPECT_LT(hero.bbox().right, door.bbox().left);
}

TEST_F(Player, EatsAndPocketsWhatItWalksOver) {
  hero.Estat[Stat::health] = 85;
  hero.Estat[Stat::metabolism] = -1;
  // A bowl heals 10, so 85 becomes 95; the second is cut off at 100 instead of reaching 105.
  for (const double expected : {95, 100}) {
    rt::spawn<food_class>(middle).sprite_index = Spr::Udon_Bowl_spr;
    frame();
    EXPECT_EQ(health(hero), expected);
  }

  // The flag lets an item that falls at the hero's feet be taken in the very next frame.
  item_drop(Item::key, middle).pickup = true;
  frame();
  EXPECT_EQ(carried(Item::key), 1);

  while (secret_pick_up_item({Spr::Steel_Sword_spr, 1})) continue;
  // With the bag full the vial must stay on the floor, and the player is told why.
  item_drop(Item::poison_vial, middle).pickup = true;
  frame();
  EXPECT_EQ(rt::count_of<dropped_item>(), 1);
  EXPECT_TRUE(message_log().message_list.front().text.starts_with("There's no room"));
}

TEST_F(Player, LosesSanityInTheDarkAndOffTheGround) {
  graphics_controller().sanity_drain = true;
  progress().floor_level = 20;
  const auto lost_in_ten_ticks = [&] {
    const double before = hero.Estat[Stat::sanity];
    run_ticks(10);
    return before - hero.Estat[Stat::sanity];
  };
  // Darkness costs 0.01 a tick. The glow 30 away stops that loss altogether.
  EXPECT_NEAR(lost_in_ten_ticks(), 0.1, 1e-9);
  rt::spawn(Obj::glow_basic, middle + Vec2{30, 0});
  EXPECT_EQ(lost_in_ten_ticks(), 0);
  // Zeros in the whole grid mean there is no ground anywhere. That costs 0.5 a tick, and the glow
  // still shining does not help.
  dungeon().sanity_grid.fill(0);
  EXPECT_NEAR(lost_in_ten_ticks(), 5, 1e-9);

  // Up to 125 more would go in this time, enough to empty the meter. Madness then ends the game
  // without marking the player dead.
  run_ticks(250);
  EXPECT_EQ(rt::count_of<game_over>(), 1);
  EXPECT_EQ(hero.Estat[Stat::insane], 1);
  EXPECT_FALSE(character().player_dead);
}

TEST_F(Player, GainsOneLevelForEachGlow) {
  hero.Estat[Stat::health] = 12;
  hero.levelup = true;
  // The flag clears itself when the glow is over, so one glow gives one level and no more.
  ASSERT_TRUE(run_until([&] { return !hero.levelup; }, 30));
  EXPECT_EQ(health(hero), 100);
  EXPECT_EQ(hero.Estat[Stat::level], 1);
  EXPECT_EQ(progress().Saldor, 0.5);
  EXPECT_EQ(message_log().message_list.front().text, "You've ascended to level 1.");
}

TEST_F(Player, DeathClosesTheInventoryAndARecoveryCallsItOff) {
  open_inventory();
  hero.Estat[Stat::health] = -20;
  // A single frame with health below zero must arm the death alarm, close the screen and let time
  // run again.
  frame();
  EXPECT_TRUE(flow().Dalarm.armed(ControllerAlarm::death));
  EXPECT_FALSE(flow().inventory_enabled);
  EXPECT_FALSE(timing().frozen());

  // Health is back above zero before the alarm goes off, which must disarm it.
  hero.Estat[Stat::health] = 10;
  frame();
  EXPECT_FALSE(flow().Dalarm.armed(ControllerAlarm::death));
}

TEST_F(Player, TheReaperComesThoughTimeStandsStill) {
  begin_death();
  // Time is frozen only after the death has begun, so the scene has to go on without the game's
  // clock.
  timing().scale = frozen_scale;
  // A click during the scene, which must still play to its end.
  drag({}, {});
  ASSERT_TRUE(run_until([&] { return !hero.visible; }, 65));
  EXPECT_EQ(rt::first_of<death>()->position(), (middle - Vec2{6, 0}));
  ASSERT_TRUE(run_until([] { return rt::any_of<game_over>(); }, 45));
  EXPECT_FALSE(rt::any_of<death>());

  const game_over& screen = *rt::first_of<game_over>();
  runtime.push(rt::MouseButtonEvent{});
  frame();
  // The first frame after the click only turns the screen black; the restart waits for the one
  // after it.
  EXPECT_TRUE(screen.blacked_out() && !screen.restart);
  frame();
  EXPECT_TRUE(screen.restart);
}

TEST_F(Player, TheMusicThatDeathStoppedStartsAgainWithTheFloor) {
  Play_Background_Music(Snd::dungeon_music);
  Attack_Alert(dummy(Obj::skeleton, {40, 0}), hero);
  // The chase music sets in with a delay, and death must later silence it together with the
  // floor's own.
  ASSERT_TRUE(run_until([] { return music().over_song == Snd::chase_music; }, 31));

  begin_death();
  run_ticks(40);
  EXPECT_FALSE(rt::audio().is_playing(music().over_song_index));
  EXPECT_FALSE(rt::audio().is_playing(music().back_song_index));
  // Asks for the same song that played before. It must start anew and not be taken for one still
  // playing.
  Play_Background_Music(Snd::dungeon_music);
  EXPECT_TRUE(rt::audio().is_playing(music().back_song_index));
}

TEST_F(Player, AChaseThatBeginsAsThePlayerDiesPlaysNoMusic) {
  Play_Background_Music(Snd::dungeon_music);
  Attack_Alert(dummy(Obj::skeleton, {40, 0}), hero);
  begin_death();
  // Set to go off on the next tick, after the death has begun, when it may no longer start the
  // chase music.
  hero.Dalarm[ActorAlarm::chase_music] = 1;
  run_ticks(5);
  EXPECT_FALSE(rt::audio().is_playing(Snd::chase_music));
}

TEST_F(Player, WhoDiedOfMadnessReturnsSane) {
  // A value below zero is what madness leaves behind. The new hero must not take it over and begin
  // to die at once.
  character().sanity = -1;
  hero.destroy();
  rt::spawn<player>(middle);
  frame();
  EXPECT_FALSE(flow().Dalarm.armed(ControllerAlarm::death));
}

}  // namespace
}  // namespace mv
