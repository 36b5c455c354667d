/*
 * Checks collision queries, and the movement built on them, against answers worked out by hand or
 * found by asking about one instance or one line at a time. The fixture makes crates of 8 by 8
 * pixels and a wall instance whose mask is scaled by 16, so that edges fall on round numbers. The
 * random tests use fixed seeds and count their hits, so they cannot pass by finding nothing.
 */
#include <gtest/gtest.h>

#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"
#include "runtime/graphics/sprites.h"
#include "runtime/paths/potential_step.h"
#include "runtime/random.h"
#include "runtime/runtime.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

// An instance whose step event runs whatever the test puts into step. An empty std::function
// throws when called, hence the check before the call.
struct Crate : Instance {
  static constexpr ObjectId object{0};
  void on_step() override {
    if (step) step();
  }
  std::function<void()> step;
};

constexpr ObjectId wall{1};
constexpr ObjectId small_crate{2};
constexpr ObjectId stone{3};

class CollisionTest : public testing::Test {
 protected:
  CollisionTest() {
    object_types().declare({.id = Crate::object, .name = "crate", .sprite = box.id()});
    object_types().declare({.id = wall, .name = "wall"});
  }

  /// One solid instance with a 16-pixel block on each of the cells.
  Instance& walls(std::initializer_list<Region> blocks) {
    Grid<std::uint8_t> cells(64, 64);
    for (const Region& block : blocks) cells.fill(block, 1);
    // Held by the fixture, because the instance is given only the mask's id.
    wall_mask = sprites().make_mask(cells);
    Instance& made = spawn(wall, {});
    made.mask_index = wall_mask.id();
    made.image_scale = {16, 16};
    made.solid = true;
    return made;
  }

  // Declared first, since the sprites below are made while it runs and have to be destroyed before
  // it.
  Runtime runtime;
  // The origin is the middle, so a crate at 100 covers 96 to 104.
  OwnedSprite box = sprites().make(Image(8, 8), {4, 4});
  OwnedSprite wall_mask;
};

TEST_F(CollisionTest, ProbesMeetAScaledMaskExactly) {
  walls({{2, 2, 2, 2}, {3, 3, 3, 3}});
  const Crate& crate = spawn<Crate>();
  // The blocks cover 32 to 48 and 48 to 64 both ways. A block's near edge belongs to it and its
  // far edge does not, so {32, 32} hits and {48, 40} misses. The two diagonal lines pass on either
  // side of the corner {32, 32}, whose coordinates add up to 64. The circles' centre is 3 and 4
  // away from that corner, a distance of 5.
  const struct {
    const char* what;
    Probe probe;
    bool hit;
  } cases[] = {
      {"near corner", Vec2{32, 32}, true},
      {"far edge", Vec2{48, 40}, false},
      {"clipping a corner", Line{{0, 64.1}, {64.1, 0}}, true},
      {"missing a corner", Line{{0, 63.9}, {63.9, 0}}, false},
      {"between diagonal blocks", Line{{56, 40}, {40, 56}}, true},
      {"ending short", Line{{0, 40}, {31.9, 40}}, false},
      {"from far outside", Line{{40, -1e12}, {40, 1e12}}, true},
      {"not a number", Vec2{std::nan(""), 40}, false},
      {"circle reaching a corner", Circle{{29, 28}, 5.01}, true},
      {"circle short of a corner", Circle{{29, 28}, 4.99}, false},
      {"rectangle in the gap", Rect{48, 32, 64, 48}, false},
      {"backwards rectangle", Rect{33, 33, 0, 0}, true},
      {"box flush with it", Placed{crate, {28, 40}}, false},
      {"box just inside", Placed{crate, {28.01, 40}}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(hits(c.probe, wall), c.hit) << c.what;
  // Inside the box round both blocks, but on neither of them.
  EXPECT_TRUE(hits(Vec2{56, 40}, Target(wall).by_box()));
}

TEST_F(CollisionTest, MasksTurnAndFlip) {
  Grid<std::uint8_t> cells(20, 3);
  cells.fill({10, 0, 19, 0}, 1);
  cells(0, 2) = 1;
  const OwnedSprite blade = sprites().make_mask(cells);
  Crate& sword = spawn<Crate>({100, 100});
  sword.sprite_index = blade.id();
  sword.image_angle = 90;
  // Turned by 90, the mask of 20 by 3 stands upright and its x runs up the screen. The filled
  // columns 10 to 19 then cover y from 80 to 90, so 85 hits and 95 misses.
  EXPECT_EQ(sword.bbox(), (Rect{100, 80, 103, 100}));
  EXPECT_TRUE(hits(Vec2{100.5, 85}, sword));
  EXPECT_FALSE(hits(Vec2{100.5, 95}, sword));

  sword.image_angle = 45;
  // Mirrored, doubled in length and turned, the blade points down and to the left, its filled half
  // running from about {86, 114} to {72, 128}. The crate at {78, 122} lies on it; at {92, 108} it
  // would meet only the empty half.
  sword.image_scale = {-2, 1};
  Crate& other = spawn<Crate>({78, 122});
  EXPECT_TRUE(overlapping(sword, other));
  EXPECT_FALSE(place_meeting(other, {92, 108}, sword));

  other.sprite_index = blade.id();
  EXPECT_TRUE(place_meeting(other, {63, 122}, sword));
  // The boxes still cross here, but the filled row of other starts at x = 84, to the right of the
  // sword.
  EXPECT_FALSE(place_meeting(other, {74, 122}, sword));
  sword.collidable = false;
  EXPECT_FALSE(place_meeting(other, {63, 122}, sword));
}

TEST_F(CollisionTest, TheIndexFollowsEveryMoveMadeDuringAnEvent) {
  object_types().declare(
      {.id = small_crate, .name = "small crate", .parent = Crate::object, .sprite = box.id()});
  object_types().declare({.id = stone, .name = "stone", .sprite = box.id()});
  object_types().bind<Crate>();
  Random random(5);
  const auto somewhere = [&] {
    const double x = random.real(-150, 150);
    return Vec2{x + random.choose({0, 0, 0, 2048}), random.real(-150, 150)};
  };
  std::vector<Handle<Crate>> crates;
  int found = 0;

  const auto check = [&] {
    const Circle probe{somewhere(), random.real(60)};
    const ObjectId kind = random.choose({Crate::object, Crate::object, small_crate});
    const HitList listed = list_hits(probe, kind);
    std::vector<Instance*> expected;
    // Not through `instances_of`, which would tell the index about every crate.
    for (Instance* crate : detail::members_of(kind)) {
      if (hits(probe, *crate)) expected.push_back(crate);
    }
    EXPECT_TRUE(std::ranges::equal(listed.items(), expected));
    EXPECT_EQ(first_hit(probe, kind), expected.empty() ? nullptr : expected.front());
    EXPECT_EQ(last_hit(probe, kind), expected.empty() ? nullptr : expected.back());
    found += static_cast<int>(expected.size());
  };
  const auto meddle = [&] {
    // The handle gives null once its crate is gone, which earlier meddling may have brought about.
    Crate* other = random.element(crates).get_even_inactive();
    if (!other) return;
    // Asked before and after the change: the first makes the index look at the old state, the
    // second fails if it has not followed.
    check();
    other->move_to(somewhere());
    other->image_scale.x = random.choose({1, 1, -3, 200});
    other->image_angle = random.choose({0, 30});
    if (random.whole(9) == 0) world().deactivate(*other);
    if (random.whole(4) == 0) world().activate(*other);
    if (random.whole(30) == 0) other->destroy();
    check();
  };

  for (int frame = 0; frame < 6; ++frame) {
    for (int i = 0; i < 25; ++i) {
      // Among stones, which share the squares but are no kin to crates.
      spawn(stone, somewhere());
      Crate& crate =
          static_cast<Crate&>(spawn(i % 3 == 0 ? small_crate : Crate::object, somewhere()));
      crate.speed = 20;
      crate.step = meddle;
      crates.push_back(crate);
    }
    runtime.frame();
  }
  EXPECT_GT(found, 1000);
}

TEST_F(CollisionTest, ASurveyAnswersAsEachQueryWould) {
  walls({{2, 2, 6, 2}, {8, 5, 9, 12}, {3, 9, 3, 9}});
  Random random(3);
  std::vector<Crate*> crates;
  for (int count = 0; count < 40; ++count) {
    Crate& crate = spawn<Crate>({random.real(20, 220), random.real(20, 220)});
    crate.image_angle = random.choose({0, 0, 30});
    crate.image_scale.x = random.choose({1, 3, -2});
    crate.solid = random.whole(1) == 0;
    crates.push_back(&crate);
  }
  const Target targets[] = {Crate::object, Target(wall).by_box(), Target::solids(),
                            Target(any_object).except(crates[0]), *crates[1]};
  int blocked = 0, lines = 0;
  // The second area holds none of the walls' blocks, though it lies within their box.
  for (const Rect& area : {Rect{40, 40, 200, 200}, Rect{60, 52, 124, 140}}) {
    for (const Target& target : targets) {
      const Survey survey(area, target);
      for (int count = 0; count < 300; ++count, ++lines) {
        // Now and then one end lies beyond the area.
        const auto end = [&] {
          return Vec2{random.real(area.left - 10, area.right + 10),
                      random.real(area.top - 10, area.bottom + 10)};
        };
        // Braces fix the order of the two calls, so the seed gives the same line whatever the
        // compiler.
        const Line line{end(), end()};
        ASSERT_EQ(survey.hits(line), hits(line, target))
            << line.from.x << "," << line.from.y << " to " << line.to.x << "," << line.to.y;
        blocked += hits(line, target);
      }
    }
  }
  // Of 3000 lines, more than 600 and fewer than 2400 must be blocked, so that both answers are
  // well tested.
  EXPECT_GT(blocked, lines / 5);
  EXPECT_LT(blocked, lines * 4 / 5);
}

TEST_F(CollisionTest, TouchingSkipsWhatIsLeftBehindAndStopsWithTheAsker) {
  Crate& asker = spawn<Crate>();
  for (const double x : {1, -7, 2, 3}) spawn<Crate>({x, 0});
  std::vector<double> touched;
  for (const Crate& other : touching<Crate>(asker)) {
    touched.push_back(other.x);
    // Moving to 4 leaves the crate at -7 eleven pixels away, beyond the 8 within which two boxes
    // overlap, so it is skipped although it touched at the start. Destroying the asker at 2 ends
    // the loop before 3.
    asker.x = 4;
    if (other.x == 2) asker.destroy();
  }
  EXPECT_EQ(touched, (std::vector<double>{1, 2}));
}

TEST_F(CollisionTest, BouncesReflectOffTheFace) {
  walls({{10, 0, 10, 10}, {0, 0, 10, 0}});
  // A ball touches the wall at x = 156 and the ceiling at y = 20, and angles run anticlockwise
  // from the right. The wall turns 30 into 180 - 30 = 150, the ceiling turns 120 into 360 - 120 =
  // 240, and the corner sends 45 straight back as 225.
  const struct {
    Vec2 previous;
    Vec2 at;
    double direction;
    double rebound;
  } cases[] = {
      {{150, 80}, {154, 80}, 30, 150},   // about to hit
      {{152, 84}, {159, 80}, 30, 150},   // inside already
      {{80, 24}, {80, 21}, 120, 240},    // the ceiling
      {{152, 24}, {155, 21}, 45, 225},   // a corner
      {{159, 80}, {159, 80}, 170, 170},  // stuck, but leaving
      {{80, 80}, {80, 80}, 30, 30},      // in the open
  };
  for (const auto& c : cases) {
    Crate& ball = spawn<Crate>(c.at);
    ball.previous = c.previous;
    ball.direction = c.direction;
    ball.speed = 4;
    bounce(ball);
    EXPECT_NEAR(ball.direction, c.rebound, 1e-6);
    // A ball caught inside must end up as free as it was at its previous place. The stuck one,
    // whose previous place is blocked too, stays blocked.
    EXPECT_EQ(place_free(ball, ball.position()), place_free(ball, c.previous));
  }
}

TEST_F(CollisionTest, MovesToContactAndOutAgain) {
  walls({{10, 0, 10, 10}});
  Crate& crate = spawn<Crate>({100, 80});
  move_to_contact(crate, 0, 1000);
  EXPECT_EQ(crate.x, 156);
  crate.x = 165;
  // Five pixels are not enough to get out, so it stops at 160, still inside. The longer limit
  // below lets it go on to 156, where half a crate just clears the wall at 160.
  move_outside(crate, 180, 5);
  EXPECT_EQ(crate.x, 160);
  move_outside(crate, 180, 50);
  EXPECT_EQ(crate.x, 156);
}

TEST_F(CollisionTest, PotentialStepsFindTheWayRoundABlock) {
  walls({{5, 5, 5, 5}});
  Crate& walker = spawn<Crate>({40, 86});
  // It starts facing away and may turn by 45 at most, so it has to curve round before it can pass
  // the block, which lies in the straight way.
  walker.direction = 180;
  int steps = 0;
  while (!potential_step(walker, {130, 90}, 2, wall, {.max_turn = 45})) {
    ASSERT_TRUE(place_free(walker, walker.position()));
    ASSERT_LT(++steps, 100);
  }
  EXPECT_EQ(walker.position(), (Vec2{130, 90}));
}

}  // namespace
}  // namespace rt
