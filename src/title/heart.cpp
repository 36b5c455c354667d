/*
 * Animates the heart and the stream of particles behind it. It first plays through its appearing
 * frames, then writhes about its home while the stream brightens to full strength. The stream
 * borrows the shared psys_above and the shared title_streak type, so start_stream() must come
 * first and stop_stream() must follow to restore them. In between, step() advances the state that
 * draw() shows.
 */
#include "title/heart.h"

#include "asset_numbers.h"
#include "core/chance.h"
#include "core/display.h"
#include "core/numbers.h"
#include "core/timing.h"
#include "effects/particles.h"
#include "runtime/graphics/graphics.h"
#include "runtime/particles/particles.h"
#include "title/cards.h"

namespace mv {
namespace {

constexpr double widest_stretch = 1.12;
constexpr double narrowest_stretch = 0.92;

/// In the temple's mouth, which keeps its place on the picture whatever the window's shape.
Vec2 home() { return on_picture(Vec2{hud_width, hud_height} * Vec2{0.25, 0.6}); }

/// From 0 to 1 and back, once in every `slowness` turns of the phase.
double swell(double phase, double slowness) {
  // With a slowness of 4 it peaks at a phase of 720 degrees and is back at 0 by 1440, which is 96
  // ticks at 15 degrees a tick.
  return (1 - std::cos(rt::radians(phase / slowness))) / 2;
}

}  // namespace

void TitleHeart::start_stream() {
  constexpr int per_step = 2;
  constexpr double first_brightness = 0.2;
  position_ = home();
  // Saved before set_brightness() overwrites the shared type; a second start without a stop would
  // save the dimmed values as full.
  full_brightness_ = PST[Fx::title_streak].alpha;
  set_brightness(first_brightness);
  PS(psys_above).auto_draw = false;
  PS(psys_above).emitter(0) = {
      .region = BurstArea(home()), .stream_type = &PST[Fx::title_streak], .stream_count = per_step};
}

void TitleHeart::stop_stream() {
  set_brightness(1);
  PS(psys_above).emitter(0) = {};
  PS(psys_above).auto_draw = true;
}

bool TitleHeart::corrupted() const {
  return formed_ >= rt::sprites().frame_count(Spr::title_heart_appear_spr);
}

void TitleHeart::step() {
  constexpr double brightening_per_tick = 0.02;
  constexpr int wisps_per_step = 2;
  PS(psys_above).emitter(0).region = BurstArea(home());  // which moves when the window's shape does
  if (!corrupted()) {
    formed_ += time_factor();
    return;
  }
  writhe();
  // From 0.2 to 1 this takes 40 ticks, counted from the end of the appearing.
  set_brightness(std::min(brightness_ + brightening_per_tick * time_factor(), 1.0));
  Pburst(psys_above, position_, Fx::title_wisp, wisps_per_step);
}

void TitleHeart::writhe() {
  constexpr double degrees_per_tick = 15;
  constexpr double furthest = 10;  // HUD units
  constexpr double pull = 0.2;     // a tick
  constexpr double fit_slowness = 7, mood_slowness = 17, beat_slowness = 4, flip_slowness = 12;
  phase_ += degrees_per_tick * time_factor();

  // The product is 0 whenever either swell is, so the heart is drawn back home between fits, and
  // the fits differ in strength.
  const double reach = furthest * swell(phase_, fit_slowness) * swell(phase_, mood_slowness);
  const Vec2 goal = home() + scatter(reach, rt::particles().random()) * picture_unit();
  position_ = dlerp(position_, goal, pull, time_factor());

  stretch_ = rt::lerp(narrowest_stretch, widest_stretch, swell(phase_, beat_slowness));
  if (std::sin(rt::radians(phase_ / flip_slowness)) < 0) stretch_ = -stretch_;
}

void TitleHeart::set_brightness(double share) {
  brightness_ = share;
  rt::ParticleAlpha& alpha = PST[Fx::title_streak].alpha;
  // Starts from the saved values each time, or successive shares would multiply.
  alpha = full_brightness_;
  for (double& stage : alpha.stages) stage *= share;
}

void TitleHeart::draw() const {
  constexpr double size = 0.8;
  PS(psys_above).draw();
  const Vec2 scale = size * picture_unit();
  if (!corrupted()) {
    rt::gfx().draw_sprite(Spr::title_heart_appear_spr, position_,
                          {.frame = formed_, .scale = scale});
    return;
  }
  // The wider it stretches, the wider its eye.
  const double open =
      (std::abs(stretch_) - narrowest_stretch) / (widest_stretch - narrowest_stretch);
  const int last_frame = rt::sprites().frame_count(Spr::title_heart_corrupt_spr) - 1;
  // The root opens the eye early: a stretch of 1.02 is halfway through the range but 0.71 of the
  // way through the frames. max() keeps a rounding error below 0 from turning the root into NaN.
  rt::gfx().draw_sprite(Spr::title_heart_corrupt_spr, position_,
                        {.frame = rt::nearest(std::sqrt(std::max(open, 0.0)) * last_frame),
                         .scale = scale * Vec2{stretch_, 1}});
}

}  // namespace mv
