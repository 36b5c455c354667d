/*
 * Keeps a double at its host's side, dressed and armed like it, while the four corners of its
 * shape tremble. `mimic` has to give it a host first; from then on `B_copy` walks it toward the
 * host's position plus its offset, and `on_step` renews the sheet and the corners. When the host
 * is gone it stops following but goes on flickering.
 */
#include "actors/creatures/shadow_copy.h"

#include "core/chance.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr double half_side = 6;
constexpr std::array<Vec2, 4> rest_corners = {{{-half_side, -half_side},
                                               {half_side, -half_side},
                                               {half_side, half_side},
                                               {-half_side, half_side}}};

}  // namespace

void shadow_copy::come_alive() {
  entity::come_alive();
  Shadow_Init();
}

void shadow_copy::on_step() {
  Shadow_Step();
  // The player's sheet is replaced whenever its clothes change.
  if (host) sprite_index = host->sprite_index;
  entity::on_step();
}

void shadow_copy::on_destroy() {
  entity::on_destroy();
  // The burst is for a copy that ends during play, not for one cleared away with its floor.
  if (flow().tearing_down) return;
  Pburst(psys_above, position(), Fx::shadow_burst, rt::rng().whole(5, 8));
}

void shadow_copy::mimic(const entity& new_host, Vec2 offset) {
  // The stats are copied whole, behaviour included, so the copy's own is saved and put back;
  // otherwise it would act as its host does instead of following it.
  const Behaviour own = Estat.behaviour;
  Estat = new_host.Estat;
  Estat.behaviour = own;
  Estat[Stat::gold] = 0;
  host = new_host;
  offset_ = offset;
  hand_color = Col::dark_grey;
  take_hosts_look();
}

// Follows the host without checking it, so callers make sure that there is one.
void shadow_copy::take_hosts_look() {
  sprite_index = host->sprite_index;
  Estat.held_item = host->Estat.held_item;
  set_onhand();
}

void shadow_copy::B_copy() {
  constexpr Vec2 standing_room{4, 4};
  constexpr double queueing_distance = 20;
  if (!host) return;
  take_hosts_look();

  const Vec2 goal = host->position() + offset_;
  const Vec2 before = position();
  const bool taken = rt::hits<shadow_copy>(Rect::around(goal, standing_room), this);
  // A copy waits only when another is on its spot and it is already near: 15 away it stands still,
  // 25 away it keeps walking.
  if (!taken || distance(before, goal) >= queueing_distance) step_toward(*this, goal);

  // Compares positions because a step may be blocked; a copy that got nowhere shows its first
  // frame instead of walking on the spot.
  const bool moved = position() != before;
  image_speed = moved ? walk_frames_per_tick * time_factor() : 0;
  if (!moved) image_index = 0;
}

void shadow_copy::Shadow_Init() { SD = rest_corners; }

void shadow_copy::Shadow_Step() {
  constexpr double settling = 0.15;
  for (std::size_t corner = 0; corner < SD.size(); ++corner) {
    // The random push adds up from step to step; the pull toward the rest corner keeps the shape
    // from drifting apart.
    SD[corner] =
        dlerp(SD[corner], rest_corners[corner], settling, time_factor()) + scatter(time_factor());
  }
}

}  // namespace mv
