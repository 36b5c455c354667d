/*
 * Drives the feedback a player sees, which is the message log, floating texts, particles and
 * decals, plus the tint of a test sphere, by stepping ticks or frames and looking at the state
 * left behind. The tests share a running core whose fixture binds the spawned classes and sets up
 * the particle systems. Several expectations hang on exact tick counts, so a change of lifetime or
 * step order shows up here.
 */
#include <algorithm>

#include "core/running_core.h"
#include "core/timing.h"
#include "effects/apparitions.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/popper.h"
#include "runtime/host/dialogs.h"
#include "runtime/input/events.h"
#include "runtime/particles/particles.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

class Feedback : public RunningCore {
 protected:
  Feedback() {
    rt::object_types().bind<popper, psionic_sphere>();
    particle_system_init();
  }
};

TEST_F(Feedback, TheLogKeepsFiveLinesAndExpiresTheOldestFirst) {
  for (int line = 0; line < 8; ++line) pop_message(std::to_string(line), Col::white);
  const auto& lines = message_log().message_list;
  for (int tick = 0; tick < 210; ++tick) Message_Process();
  EXPECT_EQ(lines.size(), 5U);
  Message_Process();
  EXPECT_EQ(lines.back().text, "4");
  for (int tick = 0; tick < 31; ++tick) Message_Process();
  EXPECT_EQ(lines.back().text, "5");
}

TEST_F(Feedback, FloatingTextsSpreadApartAndFade) {
  pop({100, 100}, 12.6, PopStyle::damage);
  pop({101, 100}, "Bread", PopStyle::item);
  const Handle<popper> first = rt::first_of<popper>();
  EXPECT_EQ(first->text, "13");
  runtime.run_frames(3);
  EXPECT_LT(first->x, 100);
  EXPECT_EQ(first->image_alpha, 1);
  runtime.run_frames(25);
  EXPECT_FALSE(rt::any_of<popper>());
}

TEST_F(Feedback, FloatingTextsMadeOnOneSpotPart) {
  // Two texts at distance zero give no direction to part in, so this case needs an answer of its
  // own.
  for (const double damage : {7, 30}) pop({100, 100}, damage, PopStyle::damage);
  runtime.run_frames(5);
  std::vector<double> heights;
  for (const popper& text : rt::instances_of<popper>()) heights.push_back(text.y);
  ASSERT_EQ(heights.size(), 2U);
  EXPECT_GT(heights[1] - heights[0], 2);
}

TEST_F(Feedback, AFloatingTextBetweenTwoMovesAwayFromTheNewer) {
  pop({100, 100}, 1, PopStyle::damage);
  pop({104, 100}, 2, PopStyle::damage);
  // Both neighbours are 4 away from the first text. Moving right shows that the newest, at 96, is
  // the one that pushes.
  pop({96, 100}, 3, PopStyle::damage);
  const Handle<popper> middle = rt::first_of<popper>();
  runtime.run_frames(2);
  EXPECT_GT(middle->x, 100);
}

TEST_F(Feedback, OnlyTheHudParticlesMoveWhileTimeIsFrozen) {
  for (const Psys system : {psys_above, psys_HUD}) Pburst(system, Vec2{}, Fx::ember);
  timing().TF_update = 0;
  for (int frame = 0; frame < 10; ++frame) Particle_Step();
  // The ember above keeps its place through ten steps, while the one on the HUD lives out its
  // life.
  EXPECT_EQ(PS(psys_above).count(), 1);
  EXPECT_EQ(PS(psys_HUD).count(), 0);
}

TEST_F(Feedback, UnaimedSparksBurstEveryWayAndSmokeThinsAwayBeforeItGoes) {
  // No blade has struck yet, as when a bear trap snaps first on a floor.
  Pburst(psys_above, Vec2{}, Fx::metal_spark, 12);
  // The bounds start at the wrong ends, so the first spark sets both.
  double least = 360, most = 0;
  for (const rt::Particle& spark : PS(psys_above).particles()) {
    least = std::min(least, spark.direction);
    most = std::max(most, spark.direction);
  }
  EXPECT_GT(most - least, 180) << "sparks stacked on one line read as a single dash";

  PS(psys_above).clear_particles();
  Pburst(psys_above, Vec2{}, Fx::death_smoke);
  // Looks the particle up again on each call, because a copy kept from before the loop would never
  // age.
  const auto puff = [] { return PS(psys_above).particles().front(); };
  while (puff().age < puff().life * 9 / 10) Particle_Step();
  EXPECT_LT(puff().alpha(), 0.3) << "a whole black puff would wink out at once";
}

TEST_F(Feedback, ADecalSkippedForAnUnseenCreatureSpoilsNoOther) {
  struct bleeder : rt::Instance {
    void on_step() override {
      Pburst(psys_surf, position(), Fx::blood_spatter, 3, {.colour = Col::lime});
    }
  };
  // The runtime takes ownership here. The creature is hidden before the frame runs, so its burst
  // of three lime spots is asked for while it is unseen.
  rt::detail::adopt(std::make_unique<bleeder>(), Obj::thief, {}).visible = false;
  Pburst(psys_surf, Vec2{}, Fx::blood_spatter, 2, {.colour = Col::purple});
  runtime.frame();
  Pburst(psys_surf, Vec2{}, Fx::blood_spatter, 1, {.colour = Col::red});

  particle_system_reset();
  replay_decals();
  // Two purple and one red are replayed. The lime burst would add three more, and live decals that
  // outlasted the reset would raise the count too.
  ASSERT_EQ(PS(psys_surf).count(), 3);
  EXPECT_EQ(PS(psys_surf).particles().back().colour(), Col::purple);
  EXPECT_EQ(decals().SurfPartCache.size(), 2U);
}

TEST_F(Feedback, ATestSphereTakesItsTintFromAnswersHeldToTheirScale) {
  const Handle<psionic_sphere> sphere = rt::spawn<psionic_sphere>({100, 100});
  const struct {
    std::array<const char*, 3> hue_saturation_value;
    Colour tint;
  } cases[] = {
      {{"0", "255", "255"}, Col::red},
      {{"0", "0", "300"}, Col::white},
      {{"0", "0", "-20"}, Col::black},
  };
  for (const auto& [answers, tint] : cases) {
    // The answers are queued before the key press, since the dialogs take them during the frame.
    // 300 is held to 255 and -20 to 0.
    for (const char* answer : answers) runtime.scripted_dialogs().answer(answer);
    runtime.push(rt::KeyEvent{rt::Key::f1, true});
    // The release lets the next case's press count as a new one.
    runtime.push(rt::KeyEvent{rt::Key::f1, false});
    runtime.run_frames(1);
    EXPECT_EQ(sphere->image_blend, tint) << answers[2];
  }
}

}  // namespace
}  // namespace mv
