/*
 * Runs the floor hazards. Spikes hurt whatever creature touches them, and the bouncing kind is an
 * invisible-to-the-spikes mover that carries a spikey along, copying its place and look to it at
 * the end of each step. The pressure trap drops a bomb and stays engaged while it rearms, and the
 * bear trap snaps shut on the first thing it finds.
 */
#include "actors/objects/traps.h"

#include "actors/creatures/entity.h"
#include "actors/objects/mirroring.h"
#include "asset_numbers.h"
#include "core/chance.h"
#include "core/sound.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"
#include "runtime/host/host.h"

namespace mv {

void spikey::on_create() {
  move_by(half_cell);
  depth = -y;
  faction = Factions::neutral_carrier;
  block = rt::spawn<solid_block>(position());
}

void spikey::on_collisions() {
  for (entity& victim : rt::touching<entity>(*this)) Deal_Damage(*this, victim);
}

void spikey_bounce::on_create() {
  // Spawned before this instance moves, because spikey::on_create adds its own half cell; both
  // then share one centre.
  spikes_ = rt::spawn<spikey>(position());
  // The solid block was placed for spikes that stay put; here it would be left behind in the
  // mover's way.
  spikes_->block->destroy();
  move_by(half_cell);
  direction = rt::rng().real(360);
}

void spikey_bounce::on_destroy() {
  if (spikey* spikes = spikes_.get_even_inactive()) spikes->destroy();
}

void spikey_bounce::on_step() {
  constexpr double pace = 1.5;  // pixels a tick
  // Tests the centre point alone, so the spikes can overhang a pit's edge without falling in.
  if (rt::hits(position(), Obj::pit)) return sink();
  speed = pace * time_factor();
  rt::bounce(*this);
}

void spikey_bounce::sink() {
  constexpr double fade_per_tick = 0.02, faintest = 0.1;
  speed = 0;
  image_alpha -= fade_per_tick * time_factor();
  image_scale = {image_alpha, image_alpha};
  // Fading from 1 at 0.02 a tick takes about 45 ticks. on_destroy then takes the carried spikes
  // along.
  if (image_alpha < faintest) destroy();
}

// Waits for the end step so that the spikes take the position reached after this step's movement.
void spikey_bounce::on_end_step() {
  spikey* spikes = spikes_.get_even_inactive();
  if (spikes == nullptr) return;
  spikes->move_to(position());
  spikes->depth = -y;
  spikes->image_alpha = image_alpha;
  spikes->image_scale = image_scale;
}

void trap::on_create() {
  depth = Depth::underfoot;
  image_speed = 0;
}

void trap::on_step() {
  Delta_Alarm_Step_Basic(*this, Dalarm, rearm_alarm);
  const bool trodden = rt::hits<entity>(rt::Placed(*this));
  image_index = trodden || engaged ? 1 : 0;
  // Standing on the plate does not spring it again while engaged is set.
  if (trodden && !engaged) spring();
}

void trap::spring() {
  constexpr int click_haptic = 23;
  constexpr double rearm_ticks = 150;
  if (rt::hits(rt::Placed(*this), Obj::player)) rt::host().play_haptic(click_haptic);
  // The bomb starts one cell above the trap's centre.
  rt::spawn(Obj::fall_bomb, position() + half_cell - Vec2{0, cell_size});
  Dalarm[rearm_alarm] = rearm_ticks;
  engaged = true;
}

void bear_trap::on_create() {
  move_by(half_cell);
  depth = Depth::underfoot;
  image_speed = 0;
  chance_flipx(*this);
  damage = 30;
}

void bear_trap::on_collisions() {
  if (!is_open()) return;
  const rt::Placed jaws(*this);
  // One catch per snap, in this order: a creature is hurt before a striker or a bug at the same
  // spot is considered.
  if (entity* victim = rt::first_hit<entity>(jaws)) {
    Deal_Damage(*this, *victim);
    shut();
  } else if (rt::hits(jaws, Obj::striker_basic)) {
    Pburst(psys_above, position(), Fx::metal_spark, rt::rng().whole(5, 8));
    shut();
  } else if (rt::Instance* bug = rt::first_hit(jaws, Obj::grapple_bug)) {
    bug->destroy();
    shut();
  }
}

void bear_trap::shut() {
  image_index = shut_frame;
  alarm[0] = delay;
  Saudio_play_sound_at(Snd::bear_trap_snap_snd, position());
}

}  // namespace mv
