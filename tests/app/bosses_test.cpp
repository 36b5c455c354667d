// The two bosses, in the whole game.

#include <gtest/gtest.h>

#include "actors/bosses/eyeworm.h"
#include "actors/bosses/flower.h"
#include "actors/bosses/juice.h"
#include "actors/bosses/pyromancer.h"
#include "actors/bosses/true_form.h"
#include "actors/inventory/bag.h"
#include "actors/player/player.h"
#include "core/camera.h"
#include "core/sound.h"
#include "effects/scene.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"
#include "support/running_game.h"

namespace mv {
namespace {

using Stage = Flora_Demora::Stage;

// A fixture that is itself the running game, so tests call hero(), run_until() and the rest
// directly. Each test gets a fresh game, already started in the hall when its body begins.
class Bosses : public testing::Test, public RunningGame {
 protected:
  static constexpr Cell boss_cell{hall_start.x + 4, hall_start.y};

  Bosses() { start(hall()); }

  /// The plant with its leaves out, and a player whom it cannot hurt or shift.
  Flora_Demora& plant() {
    hero().Estat[Stat::armour] = 1000;
    hero().Estat[Stat::knockback_taken] = 0;
    hero().Estat[Stat::sanity] = 1e6;
    auto& flower = rt::spawn<Flora_Demora>(corner_of(boss_cell));
    // The leaves do not come with the plant itself, and the tests list them straight away, so this
    // waits until they are out.
    run_until(rt::any_of<FD_leaf>);
    return flower;
  }

  /// Holds a weapon to one part for some frames.
  void strike(const rt::Instance& part, int frames = 1) {
    // The weapon appears at the part's present centre and does not follow it. It is destroyed
    // afterwards so that it cannot land a blow in a later step.
    rt::Instance& weapon = rt::spawn(Obj::striker_basic, part.bbox().centre());
    weapon.mask_index = Spr::solid_block_mask;
    run_frames(frames);
    weapon.destroy();
  }

  void strike_until_drawn_in(Handle<FD_leaf> leaf) {
    // The blow is struck inside the condition, so frames also pass there. The leaf is struck only
    // once it has unfolded to image 1 or beyond, and it is looked up again afterwards because the
    // blow may have removed it; a leaf that is gone ends the wait too.
    run_until([&] {
      if (leaf && !leaf->retracting && leaf->image_index >= 1) strike(*leaf);
      return !leaf || leaf->retracting;
    });
  }

  // Returns handles because leaves can be destroyed while a test still holds the list; a handle
  // then tests false.
  static std::vector<Handle<FD_leaf>> leaves() {
    std::vector<Handle<FD_leaf>> all;
    for (const FD_leaf& leaf : rt::instances_of<FD_leaf>()) all.emplace_back(leaf);
    return all;
  }
};

TEST_F(Bosses, ThePlantIsFoughtThroughEveryStageToItsDeath) {
  Flora_Demora& flower = plant();
  ASSERT_EQ(leaves().size(), 5u);
  EXPECT_TRUE(rt::audio().is_playing(Snd::boss_music));
  strike(*leaves()[0]);
  EXPECT_EQ(leaves()[0]->hit, 0) << "a furled leaf cannot be hurt";

  // The first round drives every leaf in, after which they come out again for the sweeping stage.
  // The second round brings out the true form.
  for (const Handle<FD_leaf> leaf : leaves()) strike_until_drawn_in(leaf);
  run_until([&] { return flower.stage == Stage::sweeping; });
  for (const Handle<FD_leaf> leaf : leaves()) EXPECT_FALSE(leaf->retracting);

  for (const Handle<FD_leaf> leaf : leaves()) strike_until_drawn_in(leaf);
  run_until(rt::any_of<True_Flora_Demora>);
  run_frames(10);
  EXPECT_EQ(rt::count_of<Flora_Demora>(), 2);
  EXPECT_EQ(rt::count_of<FD_leaf>(), 0);
  EXPECT_TRUE(hud().show_boss_health);

  const Handle<TFD_tongue> tongue = rt::first_of<TFD_tongue>();
  // Each swing takes 20, so five bring the health to 0. The weapon is held for 20 frames to show
  // that one swing counts once, and the next waits until the tongue is healthy again.
  for (const double health_left : {80, 60, 40, 20, 0}) {
    run_until([&] { return tongue->healthy(); });
    strike(*tongue, 20);
    ASSERT_EQ(hud().boss_health, health_left) << "one long swing lands once";
  }
  EXPECT_FALSE(tongue);
  EXPECT_FALSE(camera().follows_player());
  EXPECT_FALSE(hud().show_boss_health);
  EXPECT_FALSE(rt::audio().is_playing(Snd::boss_music));
  EXPECT_EQ(rt::count_of<FD_eyeworm>(), 0);

  run_until(rt::any_of<Flora_Ghost>);
  EXPECT_EQ(rt::count_of<dead_flower>(), 2);
  EXPECT_TRUE(camera().follows_player());
  EXPECT_TRUE(rt::audio().is_playing(Snd::boss_defeated_music));
  EXPECT_GT(screen_effects().bar_shift, 0);
  run_ticks(120);
  EXPECT_EQ(screen_effects().bar_shift, 0);
  EXPECT_EQ(rt::count_of<FD_juice>(), 0);
}

TEST_F(Bosses, LeavesReturnOnlyTogetherAndLiveOnOutOfView) {
  Flora_Demora& flower = plant();
  const std::vector<Handle<FD_leaf>> five = leaves();
  // Draws in all leaves but the last. While that one is out, the others must stay in and the stage
  // must not change.
  for (const Handle<FD_leaf> leaf : five) leaf->retracting = leaf != five.back();
  run_frames(300);
  EXPECT_EQ(flower.stage, Stage::rooted);
  EXPECT_TRUE(five.front()->retracting);

  // Switched-off leaves are out of view, not dead, and the plant must not move on as if it had
  // lost them. The cull alarm is held idle so that this state lasts through the 300 frames.
  rt::world().deactivate(Obj::FD_leaf);
  flow().Dalarm[ControllerAlarm::cull] = DeltaAlarms::idle;
  run_frames(300);
  EXPECT_EQ(flower.stage, Stage::rooted);
}

TEST_F(Bosses, TheFlowerSpitsNoMoreThanTwentyEyeworms) {
  Flora_Demora& flower = plant();
  run_until(rt::any_of<FD_eyeworm>);
  ASSERT_TRUE(flower.mouth_open());
  while (rt::count_of<FD_eyeworm>() < 20) rt::spawn<FD_eyeworm>(hero().position());
  // With twenty worms about, one frame is enough for the flower to shut its mouth.
  run_frames(1);
  EXPECT_FALSE(flower.mouth_open());
  EXPECT_LE(rt::count_of<FD_eyeworm>(), 20);
}

TEST_F(Bosses, ThePlantStandsStillBehindTheInventory) {
  // Brings every kind of part into play and sets a worm flying, because a still scene would look
  // frozen with or without the inventory.
  plant().stage = Stage::sweeping;
  rt::spawn<True_Flora_Demora>(centre_of(boss_cell));
  rt::spawn<FD_eyeworm>(hero().position()).launch(90);
  const auto poses = [] {
    std::vector<std::tuple<double, double, double, double, int>> all;
    for (const rt::ObjectId type : {Obj::Flora_Demora, Obj::FD_leaf, Obj::True_Flora_Demora,
                                    Obj::TFD_tongue, Obj::FD_eyeworm}) {
      for (const rt::Instance& part : rt::instances_of(type)) {
        // The alarm is recorded with the pose, so a timer that ran on behind the inventory would
        // show as well.
        all.emplace_back(part.x, part.y, part.image_angle, part.image_index, part.alarm[1]);
      }
    }
    return all;
  };
  open_inventory();
  // Gives the pause two frames to take hold before the first snapshot.
  run_frames(2);
  const auto before = poses();
  run_frames(600);
  EXPECT_EQ(poses(), before);

  close_inventory();
  run_frames(2);
  EXPECT_GT(rt::first_of<FD_eyeworm>()->speed, 0) << "it flies on";
  // The mouth opening again shows that the plant's timers run on after the pause.
  run_until([] { return rt::first_of<Flora_Demora>()->mouth_open(); });
}

TEST_F(Bosses, ThePyromancerFlinchesFromEverySwingAndNeverBreaks) {
  rt::spawn<pyromancer_controller>();
  EXPECT_EQ(rt::count_of<pyromancer_lava_floor>(), 1);
  auto& mage = rt::spawn<Pyromancer>(corner_of(boss_cell));
  // Bare weapon contact, five times over, must leave him idle and unshaken.
  for (int blow = 0; blow < 5; ++blow) strike(mage);
  EXPECT_FALSE(mage.shaked);
  EXPECT_EQ(mage.sprite_index, Spr::pyromancer_idle_spr) << "only a swing makes him flinch";

  // A real swing, made by the hero from one cell to the left. He must show the hit and then return
  // to idle.
  hero().move_to(mage.position() - Vec2{cell_size, 0});
  hero().player_use_slot(0);
  run_until([&] { return mage.sprite_index == Spr::pyromancer_hit_spr; });
  run_until([&] { return mage.sprite_index == Spr::pyromancer_idle_spr; });
}

}  // namespace
}  // namespace mv
