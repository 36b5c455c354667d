/*
 * Steps particle systems by hand, one `update` at a time, and checks what they then hold. Each of
 * the first two tests feeds types to a system, by a burst or by emitters, and measures or counts
 * what lives. The last draws points straight from emitter regions and judges chance by shares of
 * 2000 draws.
 */
#include "runtime/particles/particles.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Particles, MoveFadeAndDieAsTheirTypeSaidAtBirth) {
  Particles all;
  ParticleSystem& system = all.add_system();
  ParticleType type{.colour = {Col::red, Col::lime, Col::blue},
                    .alpha = {1, 0},
                    .size = {.min = 1, .change = -0.75},
                    .speed = {2},
                    .gravity = {1},
                    .life = {4}};
  system.burst(Vec2{10, 10}, type);
  type.colour = Col::black;
  system.update();
  system.update();
  const Particle particle = system.particles().front();
  // Gravity joins the velocity before the move, so two steps fall 1 + 2 = 3 while the speed
  // carries 2 + 2 = 4. The size, 1 - 2 * 0.75, would be -0.5 and stops at 0.
  EXPECT_NEAR(distance(particle.position, {14, 13}), 0, 1e-9);
  EXPECT_EQ(particle.colour(), Col::lime);
  EXPECT_EQ(particle.alpha(), 0.5);
  EXPECT_EQ(particle.size, 0);
  system.update();
  EXPECT_EQ(system.count(), 1);
  system.update();
  EXPECT_EQ(system.count(), 0);
}

TEST(Particles, StreamsAndTrailsEmitEveryStep) {
  Particles all;
  ParticleSystem& system = all.add_system();
  const ParticleType smoke{.life = {1000}};
  const ParticleType rocket{.trail = {2, &smoke}};
  system.emitter(4) = {.stream_type = &rocket, .stream_count = 1};
  for (int step = 0; step < 3; ++step) system.update();
  // Three rockets, and smoke only from those born in earlier steps: none in the first step, 2 in
  // the second, 4 in the third.
  EXPECT_EQ(system.count(), 3 + 2 + 4);

  system.clear();
  // A count of -4 gives one birth in four steps on average, so about 200 in 800. The smoke lives
  // 1000 steps, so none dies meanwhile.
  system.emitter(0) = {.stream_type = &smoke, .stream_count = -4};
  for (int step = 0; step < 800; ++step) system.update();
  EXPECT_NEAR(system.count(), 200, 40);
}

TEST(Particles, EmittersFillTheirShapeByTheirDistribution) {
  using Reach = double (*)(Vec2);
  const std::pair<EmitterShape, Reach> shapes[] = {
      {EmitterShape::rectangle, [](Vec2 p) { return std::max(std::abs(p.x), std::abs(p.y)); }},
      {EmitterShape::ellipse, [](Vec2 p) { return length(p); }},
      {EmitterShape::diamond, [](Vec2 p) { return std::abs(p.x) + std::abs(p.y); }},
      {EmitterShape::line, [](Vec2 p) { return std::abs(p.x + p.y) < 1e-9 ? std::abs(p.x) : 9; }},
  };
  Random random;
  for (const auto& shape : shapes) {
    const auto share_near_outline = [&](Distribution distribution) {
      // Seen from the centre (20, 20) in halves of 20 and 10, the outline has a reach of 1, and
      // the line from (0, 30) to (40, 10) is where x + y = 0.
      const EmitterRegion region{{0, 30, 40, 10}, shape.first, distribution};
      double outer = 0;
      for (int i = 0; i < 2000; ++i) {
        const double reach =
            shape.second((region.random_point(random) - Vec2{20, 20}) / Vec2{20, 10});
        EXPECT_LE(reach, 1 + 1e-9);
        outer += reach > 0.5;
      }
      return outer / 2000;
    };
    const double even = share_near_outline(Distribution::even);
    // The inner half of a flat shape holds a quarter of its area, which leaves 0.75 outside. On a
    // line it holds half.
    EXPECT_NEAR(even, shape.first == EmitterShape::line ? 0.5 : 0.75, 0.04);
    EXPECT_LT(share_near_outline(Distribution::gaussian), even - 0.1);
    EXPECT_GT(share_near_outline(Distribution::inverse_gaussian), even + 0.05);
  }
}

}  // namespace
}  // namespace rt
