/*
 * Drives the world through whole frames and checks which events reach its instances, in what
 * order, and what becomes of instances that are destroyed, deactivated or left behind by a room
 * change. `Animal` passes each event to its listener, and the listeners mostly write to the
 * fixture's log, which the tests compare whole. The pixel test draws into a surface for real and
 * reads it back, and the timeline is tried without a world.
 */
#include "runtime/world/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"
#include "runtime/particles/particles.h"
#include "runtime/runtime.h"
#include "runtime/world/object_types.h"
#include "runtime/world/timeline.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reports each of its events to `listener`.
struct Animal : Instance {
  static constexpr ObjectId object{1};

  void on_destroy() override { report("destroy"); }
  void on_game_end() override { report("game end"); }
  void on_begin_step() override { report("begin"); }
  void on_alarm(int slot) override { report("alarm " + std::to_string(slot)); }
  void on_input() override { report("input"); }
  void on_step() override { report("step"); }
  void on_collisions() override { report("collide"); }
  void on_end_step() override { report("end"); }
  void on_animation_end() override { report("animated"); }
  void on_draw() override { report("draw"); }
  void on_draw_end() override { report("draw end"); }
  void on_draw_gui() override { report("gui"); }
  void on_draw_gui_end() override { report("gui end"); }

  void report(const std::string& event) const {
    if (listener) listener(event);
  }
  std::function<void(const std::string&)> listener;
};

// Adds nothing but its own number, so that handles and walks over `Animal` have a descendant to
// find.
struct Cat : Animal {
  static constexpr ObjectId object{4};
};

constexpr ObjectId kitten{0};
constexpr ObjectId stone{2};
// The kitten names a parent that stands further down, which `declare` has to accept within one
// table. Number 3 is left out, so tests can ask for a type that does not exist.
constexpr ObjectInfo table[] = {{kitten, "kitten", Cat::object},
                                {Animal::object, "animal"},
                                {stone, "stone"},
                                {Cat::object, "cat", Animal::object}};

class WorldTest : public testing::Test {
 protected:
  // The runtime is built before this body runs, so the types are declared to the one the test will
  // use. Binding comes after declaring.
  explicit WorldTest(const RuntimeOptions& options = {}) : runtime(options) {
    object_types().declare(table);
    object_types().bind<Animal, Cat>();
  }

  Animal& logged(const std::string& only = "", const std::string& name = "") {
    Animal& animal = spawn<Animal>();
    // Copies `only` and `name`, for the listener outlives this call. With "draw" and "front" it
    // writes "front" at the draw event and nothing at others; with neither it writes every event
    // by its own name.
    animal.listener = [=, this](const std::string& event) {
      if (only.empty() || event == only) log.push_back(name.empty() ? event : name);
    };
    return animal;
  }

  // The action is copied, but whatever it captures by reference must live as long as the animal
  // can still get the event.
  static Animal& acting(const std::string& when, const std::function<void()>& action) {
    Animal& animal = spawn<Animal>();
    animal.listener = [=](const std::string& event) {
      if (event == when) action();
    };
    return animal;
  }

  // Declared before the runtime and so destroyed after it: a listener can still write here while
  // the world is taken down.
  std::vector<std::string> log;
  Runtime runtime;
};

TEST_F(WorldTest, TypesKnowTheirDescentAndRefuseMistakes) {
  ObjectTypes& types = object_types();
  EXPECT_TRUE(types.is_a(kitten, Animal::object));
  EXPECT_FALSE(types.is_a(Animal::object, kitten));
  EXPECT_FALSE(types.is_a(ObjectId::none, ObjectId::none));
  EXPECT_FALSE(types.exists(ObjectId{3}));
  EXPECT_EQ(types.find("cat"), Cat::object);
  // The kitten has no class bound to it and is built as its nearest ancestor's, `Cat`.
  EXPECT_NE(dynamic_cast<Cat*>(&spawn(kitten, {})), nullptr);
  EXPECT_THAT(types.inheritance_mismatches(), IsEmpty());

  EXPECT_ANY_THROW(types.bind<Cat>());
  EXPECT_ANY_THROW(types.declare({stone, "pebble"}));
  EXPECT_ANY_THROW(spawn(ObjectId{3}, {}));
  EXPECT_ANY_THROW(ObjectTypes().declare({stone, "own parent", stone}));

  ObjectTypes wrong;
  wrong.declare({Animal::object, "animal"});
  wrong.declare({Cat::object, "cat"});
  // The classes say that `Cat` descends from `Animal` while the declarations above give it no
  // parent. Binding accepts this, and only the check below tells of it.
  wrong.bind<Animal, Cat>();
  EXPECT_THAT(wrong.inheritance_mismatches(),
              ElementsAre("cat descends from animal only in its class"));
}

TEST_F(WorldTest, AFrameRunsItsEventsInOrder) {
  const OwnedSprite picture = sprites().make(Image(1, 1));
  Animal& animal = logged();
  animal.sprite_index = picture.id();
  // An alarm at 0 is idle. The others count down by one a frame and go off on reaching 0: slot 3
  // in the first frame, slot 4 in the second.
  animal.alarm[0] = 0;
  animal.alarm[3] = 1;
  animal.alarm[4] = 2;
  runtime.frame();
  EXPECT_THAT(log, ElementsAre("begin", "alarm 3", "input", "step", "collide", "end", "animated",
                               "draw", "draw end", "gui", "gui end"));
  log.clear();
  world().set_drawing(false);
  // The sprite has a single image, which the usual speed passes in one frame. At half that speed
  // this frame ends halfway, so "animated" is not reported.
  animal.image_speed = 0.5;
  runtime.frame();
  EXPECT_THAT(log, ElementsAre("begin", "alarm 4", "input", "step", "collide", "end"));
}

TEST_F(WorldTest, DrawsByFallingDepthWithTheOldestFirstAmongEquals) {
  logged("draw", "front").depth = -1;
  logged("draw", "old");
  logged("draw", "hidden").visible = false;
  logged("draw", "new");
  logged("draw", "back").depth = 7;
  runtime.frame();
  EXPECT_THAT(log, ElementsAre("back", "old", "new", "front"));
}

TEST_F(WorldTest, FrictionStopsMotionAndGravityBendsIt) {
  Instance& slider = spawn(stone, {});
  slider.speed = 5;
  slider.friction = 2;
  slider.direction = -360;
  Instance& faller = spawn(stone, {});
  faller.speed = 1;
  faller.gravity = 1;
  runtime.run_frames(4);
  // Friction acts before the move: the speed goes 3, 1 and then 0, not -1, so the way is 3 + 1 =
  // 4.
  EXPECT_EQ(slider.position(), (Vec2{4, 0}));
  EXPECT_EQ(slider.direction, 0);
  // The fall grows by one each frame, 1 + 2 + 3 + 4 = 10, and stood at 6 a frame earlier.
  EXPECT_NEAR(distance(faller.position(), {4, 10}), 0, 1e-9);
  EXPECT_NEAR(distance(faller.previous, {3, 6}), 0, 1e-9);
}

TEST_F(WorldTest, AHandleNeverFindsAnotherInstance) {
  const Handle<Cat> cat = spawn<Cat>();
  const Handle<Animal> animal = cat;
  world().deactivate(Cat::object);
  EXPECT_FALSE(animal);
  ASSERT_NE(animal.get_even_inactive(), nullptr);

  // The arrow reaches a deactivated instance even though the handle tests false.
  animal->destroy();
  EXPECT_EQ(cat.get_even_inactive(), nullptr);
  runtime.frame();
  const Cat& successor = spawn<Cat>();
  // Numbers go up and are not used again, so an old handle cannot match a newcomer.
  EXPECT_GT(successor.id(), cat.id());
  EXPECT_EQ(cat.get(), nullptr);
  EXPECT_ANY_THROW(*cat);
  EXPECT_EQ(count_of<Animal>(), 1);
}

TEST_F(WorldTest, WalksSurviveBirthsAndNestedDeaths) {
  Animal& doomed = spawn<Cat>({1, 0});
  // The two destroy each other from their destroy events. A second `destroy` on the same instance
  // must do nothing, or this would never end.
  Animal& partner = acting("destroy", [&] { doomed.destroy(); });
  doomed.listener = [&](const std::string& event) {
    log.push_back(event);
    partner.destroy();
  };
  spawn(stone, {2, 0});
  spawn(kitten, {3, 0});

  std::vector<double> visited;
  for (Animal& animal : instances_of<Animal>()) {
    visited.push_back(animal.x);
    for (int i = 0; i < 100; ++i) spawn<Cat>({9, 9});
    // Comes round again in the second pass, so a destroyed instance has to stay in memory at least
    // until the walk is over.
    doomed.destroy();
  }
  // The partner dies before its turn, the stone is no `Animal`, and the cats born during the walk
  // are not visited.
  EXPECT_THAT(visited, ElementsAre(1, 3));
  EXPECT_THAT(log, ElementsAre("destroy"));
  EXPECT_EQ(first_of<Cat>()->x, 3);
  EXPECT_EQ(nearest_of<Animal>({})->x, 3);
  EXPECT_EQ(as<Animal>(first_of(stone)), nullptr);
}

TEST_F(WorldTest, DeactivatedInstancesSitOut) {
  logged("step", "near");
  logged("step", "far").x = 100;
  Animal& kept = logged("step", "kept");
  kept.x = 200;
  world().deactivate_outside({0, 0, 50, 50}, &kept);
  runtime.frame();
  EXPECT_EQ(count_of<Animal>(), 2);
  // The far one stands exactly on the edge at 100, which counts as touching. It returns to its old
  // place in the order, between the other two.
  world().activate_touching({90, -5, 100, 5});
  runtime.frame();
  EXPECT_THAT(log, ElementsAre("near", "kept", "near", "far", "kept"));
}

TEST_F(WorldTest, ARoomChangeWaitsForTheEventAndRunsNoDestroyEvents) {
  world().add_room({.name = "boot", .on_enter = [] { world().goto_next_room(); }});
  const RoomId yard =
      world().add_room({.name = "yard", .size = {64, 32}, .instances = {{stone, {5, 6}}}});
  // Outside an event the change happens at once, and so does the one asked for on entering the
  // first room, which leads on to the second.
  world().goto_next_room();
  EXPECT_EQ(world().room_id(), yard);
  EXPECT_EQ(world().view().size, (Vec2{64, 32}));
  const Handle<> old_stone = first_of(stone);

  acting("begin", [&] {
    world().restart_room();
    // Still found, since the room is left only after this event has returned.
    EXPECT_TRUE(old_stone);
  });
  logged();
  gfx().tiles().add({});
  runtime.frame();
  // The change comes before the next instance's turn, so that animal never hears "begin", nor
  // "destroy" as it goes.
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(old_stone);
  EXPECT_EQ(count_of(any_object), 1);
  EXPECT_EQ(gfx().tiles().count(), 0);
  EXPECT_ANY_THROW(world().goto_next_room());
}

TEST_F(WorldTest, TheGameEndsOnce) {
  acting("begin", [] { world().end_game(); });
  // Spawned after the one that ends the game, so it hears the end before its own "begin" would
  // come. Neither the second frame nor the second call tells it again.
  logged();
  runtime.run_frames(2);
  world().end_game();
  EXPECT_THAT(log, ElementsAre("game end"));
  EXPECT_FALSE(runtime.running());
}

class WorldPixelsTest : public WorldTest {
 protected:
  WorldPixelsTest()
      : WorldTest({.window = WindowSize{160, 96}, .video = VideoBackend::offscreen}) {}
};

TEST_F(WorldPixelsTest, TilesInstancesAndParticlesInterleaveInTheViewsSurface) {
  const OwnedSprite red = sprites().make(Image(4, 1, {255, 0, 0, 255}));
  const OwnedSprite blue = sprites().make(Image(4, 1, {0, 0, 255, 255}));
  const Surface surface = gfx().make_surface(10, 2);
  world().goto_room(
      world().add_room({.view = {.position = {10, 0}, .size = {5, 1}, .surface = &surface},
                        .background = Col::grey}));

  spawn(stone, {10, 0}).sprite_index = red.id();
  // Lies wholly under the red instance, so blue showing below can only come from the tile at depth
  // -2.
  gfx().tiles().add({.sheet = blue.id(), .part = {0, 0, 4, 1}, .at = {10, 0}, .depth = 1});
  gfx().tiles().add({.sheet = blue.id(), .part = {0, 0, 1, 1}, .at = {11, 0}, .depth = -2});
  ParticleSystem& system = particles().add_system();
  system.depth = -1;
  // Two wide about 12, it covers 11 and 12. The nearer tile hides it at 11, which leaves lime at
  // 12 alone.
  system.burst(Vec2{12, 0.5}, particles().add_type({.colour = Col::lime, .scale = {2, 1}}));
  runtime.frame();

  const std::array expected{Col::red, Col::blue, Col::lime, Col::red, Col::grey};
  // The view shows 5 by 1 on a surface of 10 by 2, so each unit of the room is two pixels wide.
  for (int x = 0; x < 5; ++x) EXPECT_EQ(surface.pixel({2 * x, 0}), expected[x]) << x;
}

TEST(Timeline, PlaysEachMomentOnceAtAnySpeed) {
  std::vector<int> played;
  const auto note = [&](int moment) { played.push_back(moment); };
  Timeline timeline(3);
  timeline.start();
  // An advance plays the moments from where it stands up to, but without, where it arrives: 0,
  // then none, then 1 and 2, which ends it. The last advance plays nothing.
  for (const double moments : {0.5, 0.5, 9.0, 1.0}) timeline.advance(moments, note);
  EXPECT_FALSE(timeline.running());
  timeline.start(true);
  // Looping, four moments on a length of 3 run 0, 1, 2 and then 0 again.
  timeline.advance(4, note);
  EXPECT_THAT(played, ElementsAre(0, 1, 2, 0, 1, 2, 0));
}

}  // namespace
}  // namespace rt
