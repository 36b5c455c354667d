#include "actors/objects/coins.h"

#include "actors/objects/unstuck.h"
#include "core/chance.h"
#include "core/sound.h"
#include "core/timing.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"

namespace mv {
namespace {

constexpr int cling_alarm = 0;
constexpr double frames_per_tick = 0.5;
constexpr double base_friction = 0.02;  // the share of its speed lost each tick
constexpr int glint_odds = 60;          // each tick
constexpr Vec2 glint_reach{4, 4};

/// Any coin that the amount covers, or else the smallest.
rt::ObjectId coin_for(double amount) {
  if (amount >= gold_coin::worth) return pick({Obj::gold_coin, Obj::silver_coin, Obj::bronze_coin});
  if (amount >= silver_coin::worth) return pick({Obj::silver_coin, Obj::bronze_coin});
  return Obj::bronze_coin;
}

}  // namespace

void currency_basic::on_create() {
  anchored_speed = rt::rng().real(0.2, 0.5);
  direction = rt::rng().real(360);
  rindex(*this);
  depth = -y;
  alarm[cling_alarm] = rt::rng().whole(1, 3);
}

void currency_basic::on_alarm(int /*slot*/) {
  constexpr double priority = 10;
  constexpr rt::Falloff falloff{50, 100};
  const rt::SoundId cling =
      pick({Snd::coin_cling_a_snd, Snd::coin_cling_b_snd, Snd::coin_cling_c_snd});
  Saudio_play_sound_at(cling, position(), priority, falloff);
}

void currency_basic::on_step() {
  image_speed = frames_per_tick * time_factor();
  speed = anchored_speed * time_factor();
  anchored_speed -= anchored_speed * base_friction * time_factor();
  for (int tick = 0; tick < timing().TF_update; ++tick) {
    if (risk(glint_odds)) Pburst(psys_above, Rect::around(position(), glint_reach), Fx::coin_glint);
  }
}

void currency_basic::on_collisions() {
  const rt::Placed body(*this);
  if (hits(body, Obj::pit)) return destroy();
  // Only the new heading outlasts the step.
  if (const rt::Instance* striker = first_hit(body, Obj::striker_basic)) {
    set_velocity(velocity() + rt::along(striker->direction));
  }
  if (!hits(body, Obj::back_controller)) return;
  rt::bounce(*this, Obj::back_controller);
  // At once: a coin scattered into a wall can bounce in it for ever, out of reach.
  wall_unstuck(*this);
}

void drop_coins(double amount, Vec2 at) {
  constexpr double spread = 4;
  while (amount > 0) {
    const rt::ObjectId kind = coin_for(amount);
    amount -= rt::as<currency_basic>(&rt::spawn(kind, at + scatter(spread)))->value;
  }
}

}  // namespace mv
