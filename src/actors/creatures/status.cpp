// Stuns, sleep, fire, poison and the like.

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "effects/particles.h"

namespace mv {
namespace {

// These go to `flickers` as its odds, so a larger number makes the particle rarer: at 6, about one
// eligible tick in six sheds a frost flake.
constexpr int flame_odds = 2, bubble_odds = 3, frost_odds = 6;

/// True one time in `odds`, on every other tick.
bool flickers(int odds) { return !timing().even_tick() && !timing().frozen() && risk(odds); }

// Fire, poison and paralysis all take their toll here. The harm is scaled by the time factor, and
// each call starts the health bar's display time afresh.
void lose_health(entity& self, double per_tick, Colour tint) {
  self.Estat[Stat::health] -= per_tick * time_factor();
  self.image_blend = tint;
  self.show_health();
}

void stay_frozen(entity& self) {
  self.image_blend = Col::cyan;
  self.speed = self.espeed = 0;
  if (flickers(frost_odds)) Pburst(psys_above, self.position(), Fx::frost_flake);
}

void doze(entity& self) {
  constexpr int snore_ticks = 20;
  constexpr double lying_down = 90;
  constexpr Vec2 head{-3, -2};
  self.speed = self.espeed = 0;
  self.image_angle = lying_down;
  self.square_direction = Side::right;
  // The tick count stands still behind the inventory, where the marks would otherwise pile up.
  if (timing().TF_update > 0 && timing().TF_update_step % snore_ticks == 1) {
    Pburst(psys_below, self.position() + head, Fx::sleep_mark);
  }
}

void burn(entity& self) {
  constexpr double harm = 0.25, burn_ticks = 150, flame_spread = 4;
  constexpr double flame_drop = 4, haze_drop = 3;
  if (flickers(flame_odds)) {
    const double across = self.x + drandom(flame_spread);
    Pburst(psys_above, Vec2{across, self.y + flame_drop}, Fx::flame_lick);
    shimmer({across, self.y + haze_drop});
  }
  lose_health(self, harm, Col::red);
  // Fire counts upward and goes out once it passes 150 ticks. At 0.25 a tick, a full burn costs
  // about 37 health.
  self.status.burning += time_factor();
  if (self.status.burning > burn_ticks) self.status.burning = 0;
}

void sicken(entity& self) {
  constexpr double harm = 0.2;
  lose_health(self, harm, Col::purple);
  // Unlike fire and paralysis, which count up to a limit, poison holds the time that is left and
  // stops at zero.
  self.status.poisoned = std::max(self.status.poisoned - time_factor(), 0.0);
  if (flickers(bubble_odds)) Pburst(psys_above, self.position(), Fx::poison_bubble);
}

void stay_paralysed(entity& self) {
  constexpr double harm = 0.1, paralysis_ticks = 200;
  lose_health(self, harm, Col::yellow);
  self.speed = 0;
  self.status.paralysed += time_factor();
  if (self.status.paralysed > paralysis_ticks) self.status.paralysed = 0;
}

}  // namespace

// The order decides the tint, because a later ailment paints over an earlier one: a creature both
// burning and poisoned shows purple. The harm of all of them still adds up.
void entity::Status_Effects() {
  if (status.frozen) stay_frozen(*this);
  if (status.asleep) doze(*this);
  if (status.burning > 0) burn(*this);
  if (status.poisoned > 0) sicken(*this);
  if (status.paralysed > 0) stay_paralysed(*this);

  // Sleep is left out because it gives no tint, so a creature that is merely asleep goes back to
  // white.
  const bool afflicted =
      status.frozen || status.burning > 0 || status.poisoned > 0 || status.paralysed > 0;
  if (melee_hit) {
    image_blend = Col::red;
  } else if (!afflicted) {
    image_blend = Col::white;
  }
  if (status.dazed || melee_hit) image_speed = 0;
}

void entity::stun_for(double ticks) {
  melee_hit = true;
  // The alarm is overwritten, not extended: a new stun replaces whatever time the last one had
  // left.
  Dalarm[ActorAlarm::stun_over] = ticks;
}

void entity::show_health() {
  constexpr double ticks_shown = 50;
  drawing_health = true;
  Dalarm[ActorAlarm::hide_health] = ticks_shown;
}

void entity::Status_Wake_Up() {
  status.asleep = false;
  image_angle = 0;
}

void entity::Light_Me() {
  if (Estat[Stat::flammable] == 1) status.burning = Status::just_lit;
}

}  // namespace mv
