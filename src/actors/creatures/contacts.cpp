// What a creature runs into: fire, coins, pits and walls.

#include "actors/creatures/entity.h"
#include "actors/objects/coins.h"
#include "actors/objects/fire.h"
#include "actors/objects/pit.h"
#include "actors/objects/unstuck.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"

namespace mv {

// Walls come last, so fire, coins and pits are tested where the step ended, before touch_walls
// moves the creature back.
void entity::on_collisions() {
  constexpr double bugged_pace = 0.5;
  touch_fire();
  if (hits(rt::Placed(*this), Obj::grapple_bug)) gbugs = bugged_pace;
  if (collects_coins()) collect_coins();
  for (pit& hole : rt::touching<pit>(*this)) hole.swallow(*this);
  touch_walls();
}

void entity::touch_fire() {
  const rt::Placed body(*this);
  if (hits(body, Obj::lava) || hits(body, Obj::embers)) Light_Me();
  if (hits(body, Obj::campfire)) on_touch_campfire();
  // Only in the just_lit state does fire pass to kindling; a creature in another burning state
  // leaves it alone.
  if (status.burning != Status::just_lit) return;
  for (flammable_class& kindling : rt::touching<flammable_class>(*this)) kindling.catch_fire();
}

void entity::collect_coins() {
  for (currency_basic& coin : rt::touching<currency_basic>(*this)) collect(coin);
}

void entity::collect(currency_basic& coin) {
  // A coin that hasn't settled is left where it is, and a later step tries again.
  if (!coin.settled()) return;
  on_purse_touched();
  Estat[Stat::gold] += coin.value;
  for (const rt::SoundId cling :
       {Snd::coin_cling_a_snd, Snd::coin_cling_b_snd, Snd::coin_cling_c_snd}) {
    rt::audio().stop(cling);
  }
  Saudio_play_sound_at(Snd::coin_pickup_snd, position());
  coin.destroy();
}

void entity::touch_walls() {
  if (!hits(rt::Placed(*this), Obj::back_controller)) return;
  const rt::Target solid_walls = rt::Target::solids(Obj::back_controller);
  // Taking the velocity off gives the place before the step. If that was free of walls, the step
  // led in: a struck creature bounces off a solid wall and is dazed, otherwise the step is undone.
  const Vec2 unpushed = position() - velocity();
  // Not so when a swaying prop has merely leant on it.
  const bool pushed_in = !place_meeting(*this, unpushed, Obj::back_controller);
  if (pushed_in && melee_hit && hits(rt::Placed(*this), solid_walls)) {
    rt::bounce(*this, solid_walls);
    slam();
  } else if (pushed_in) {
    move_to(unpushed);
  }
  wall_unstuck(*this);
}

void entity::slam() {
  constexpr double shortest_daze = 1, longest_daze = 150;  // ticks
  constexpr Vec2 debris_reach{4, 4};
  constexpr int debris = 7;
  // entity::slide works speed out anew from anchored_speed, so the speed after the bounce has to
  // be stored there.
  anchored_speed = speed;
  status.dazed = true;
  // A daze_time of 0 gives 1 tick and 400 gives 150.
  Dalarm[ActorAlarm::daze_over] = std::clamp(GS(Stat::daze_time), shortest_daze, longest_daze);
  Pburst(psys_above, Rect::around(position(), debris_reach), Fx::grey_dust, debris);
  Pburst(psys_above, position() - Vec2{0, debris_reach.y}, Fx::daze_stars);
  Saudio_play_sound_at(Snd::wall_slam_snd, position());
  on_wall_slam();
}

}  // namespace mv
