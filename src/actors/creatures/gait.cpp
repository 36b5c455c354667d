// What walking looks and sounds like, and what the ground does to it.

#include "actors/creatures/entity.h"
#include "actors/creatures/sheets.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

struct Foot {
  double across;
  int lands_on_frame;
  rt::SoundId sound;
};
constexpr Foot left_foot{-1.5, 3, Snd::footstep_left_snd};
constexpr Foot right_foot{1.5, 1, Snd::footstep_right_snd};

constexpr Vec2 soles{0, 4};

}  // namespace

void entity::sway_held_item() {
  constexpr double steadying = 0.3, wobble_per_pixel = 3, sway_per_pixel = 50, bob = 0.75;
  if (status.asleep) {
    figure.draw_wielded = false;
    return;
  }
  if (!timing().even_tick()) return;

  // Measured from the last update, not the last tick, so the movement of skipped ticks still
  // counts.
  const double moved = distance(figure.last_sway_at, position());
  figure.wield_wave = dlerp(figure.wield_wave, 0, steadying, time_factor());
  figure.wield_wave += drandom(wobble_per_pixel * moved);
  // The phase advances by a random share of the distance moved, so the bob stops when the creature
  // stands still, while the wobble goes on settling towards 0.
  const double swing = time_factor() * sway_per_pixel * rt::rng().real(moved);
  figure.wield_sway = std::fmod(std::floor(figure.wield_sway + swing), 360);
  figure.wield_y = bob * yvector(figure.wield_sway);
  figure.last_sway_at = position();
  figure.draw_wielded = true;
}

void entity::squash_and_stretch() {
  constexpr double widening = 0.035, lengthening = 0.03;
  const double phase = (image_index + 1) * 360 / walk_frames;
  figure.draw_scale.x = image_scale.x + widening * xvector(phase);
  // A swimmer keeps the height it had when it went under.
  if (!is_submerged) figure.draw_scale.y = image_scale.y + lengthening * yvector(phase);
}

void entity::shed_aura() const {
  if (GS(Stat::aura) != 1 || !visible || image_alpha <= 0) return;
  Pburst(psys_below, position(), Fx::aura_back, timing().TF_update);
  Pburst(psys_above, position(), Fx::aura_front, timing().TF_update);
}

void entity::find_footing() {
  const Vec2 underfoot = position() + soles;
  const bool in_water = rt::hits(underfoot, Obj::water);
  // Deep water counts only where there is water as well.
  is_submerged = in_water && rt::hits(underfoot, Obj::deep_water);
  if (in_water) {
    wade();
  } else if (rt::hits(underfoot, Obj::lava)) {
    z = wading_depth;
  } else {
    z = 0;
    Entity_Footprint();
  }
}

void entity::wade() {
  constexpr double swimming_pace = 0.8, wading_pace = 0.9;
  const Vec2 waterline = position() + soles;
  // This multiplies, so `espeed` has to be set afresh for each step. Swimming turns 1.25 into 1,
  // and a second pass without a reset would make it 0.8.
  espeed *= is_submerged ? swimming_pace : wading_pace;
  if (status.burning > 0) {
    status.burning = 0;
    Saudio_play_sound_at(Snd::extinguish_snd, position());
  }
  Pburst(psys_below, waterline, Fx::ripple, timing().TF_update);
  // `z` still holds the previous footing here, so the splash comes only on stepping in from dry
  // ground. It must be tested before `z` is set below.
  if (z == 0) {
    Saudio_play_sound_at(Snd::splash_snd, position());
    // Over the wader: thrown up from its feet, the drops would hide behind its body.
    Pburst(psys_above, waterline, Fx::splash, rt::rng().whole(3, 5));
  }
  z = wading_depth;
}

void entity::Entity_Footprint() {
  constexpr double heel_drop = 2.9;
  const Foot& foot = on_right_foot_ ? right_foot : left_foot;
  // Waits for the frame on which the current foot lands. The feet then change over, so a frame
  // that lasts several steps gives one footfall: right on frame 1, then left on frame 3.
  if (rt::floor_int(image_index) % walk_frames != foot.lands_on_frame) return;

  const Vec2 at = position() + Vec2{foot.across, z + heel_drop};
  if (image_alpha > 0) {
    on_footstep(at);
    // The particle type is shared, so its direction is set anew before each burst; the dust flies
    // backwards from the heading.
    PST[Fx::footstep_dust].direction = {pdir + 180};
    Pburst(psys_below, at, Fx::footstep_dust);
  }
  Saudio_play_sound_at(foot.sound, at);
  on_right_foot_ = !on_right_foot_;
}

}  // namespace mv
