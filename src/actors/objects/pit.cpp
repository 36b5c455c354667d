/*
 * Catches creatures, holds them hidden at the pit's centre and draws them spinning away in their
 * place. swallow queues a victim, hold_victims pins it down in both the step and the end step, and
 * on_step fades the queue and releases its front. The player is put back beside the pit, and other
 * victims are destroyed. The hole itself is a floor tile, laid one alarm after creation and
 * removed with the pit.
 */
#include "actors/objects/pit.h"

#include <algorithm>
#include <utility>

#include "actors/creatures/entity.h"
#include "actors/creatures/sheets.h"
#include "asset_numbers.h"
#include "core/chance.h"
#include "effects/depths.h"
#include "runtime/collision/collisions.h"
#include "runtime/graphics/graphics.h"

namespace mv {

void pit::on_create() { alarm[0] = 1; }  // the pit above it may be made later

void pit::on_alarm(int /*slot*/) {
  constexpr Cell inner_hole{5, 0}, rim{4, 2};  // on the main sheet
  const bool pit_above = rt::hits<pit>(centre() - Vec2{0, cell_size});
  tile_ = rt::gfx().tiles().add(
      {.sheet = Spr::main_tiles_bg,
       .part = Rect::at(corner_of(pit_above ? inner_hole : rim), corner_of({1, 1})),
       .at = position(),
       .depth = Depth::floor_holes});
}

void pit::on_destroy() { rt::gfx().tiles().remove(tile_); }

void pit::swallow(entity& victim) {
  constexpr double fall_damage = 10;
  const auto is_its_fall = [&](const Fall& fall) { return fall.victim == victim; };
  // Contact is reported on every step, so this check is what makes the player pay the 10 health
  // once per fall. It also ignores a victim that is already hidden, such as one held by a
  // neighbouring pit.
  if (!victim.visible || std::ranges::any_of(pitted, is_its_fall)) return;
  if (victim.is_player()) victim.Estat[Stat::health] -= fall_damage;
  pitted.push_back({victim});
  hold_victims();
}

void pit::hold_victims() {
  // Victims that no longer exist must leave the list first, because the loop below dereferences
  // each handle.
  std::erase_if(pitted, [](const Fall& fall) { return !fall.victim.get_even_inactive(); });
  for (const Fall& fall : pitted) {
    entity& victim = *fall.victim;
    victim.move_to(centre());
    victim.speed = victim.anchored_speed = 0;
    victim.visible = false;
    if (victim.is_player()) victim.melee_hit = true;
  }
}

void pit::on_step() {
  constexpr double vanished = 0.01;
  constexpr double fade_per_tick = 0.015;
  hold_victims();
  // The fades shrink at one rate, so the front is always the furthest gone. From 1 down to 0.01 at
  // 0.015 a tick takes about 66 ticks.
  if (!pitted.empty() && pitted.front().fade <= vanished) {
    entity& victim = *pitted.front().victim;
    // The entry goes before the release; otherwise the next hold_victims would pull the player
    // back in and hide them again.
    pitted.erase(pitted.begin());
    if (victim.is_player()) {
      let_out(victim);
    } else {
      victim.show_death = false;
      victim.destroy();
    }
  }
  for (Fall& fall : pitted) fall.fade -= fade_per_tick * time_factor();
}

void pit::let_out(entity& hero) const {
  constexpr int tries = 11;
  for (int attempt = 0; attempt < tries; ++attempt) {
    // Tries a random direction one cell from the centre, and keeps the first spot where the player
    // would touch nothing.
    hero.move_to(centre() + rt::along(rrandom(360), cell_size));
    if (!place_meeting(hero, hero.position(), rt::any_object)) break;
  }
  // Else the last spot stands: in rock, the player's own touch of the walls frees it this frame.
  hero.visible = true;
  hero.melee_hit = false;
}

void pit::on_draw() {
  for (const auto& [handle, fade] : pitted) {
    entity* victim = handle.get();
    if (victim == nullptr || fade <= 0) continue;
    // One number drives the whole look: at a fade of 0.5 the victim is half size, turned by 180
    // degrees and at half its opacity.
    rt::Look look{.scale = fade,
                  .angle = fade * 360,
                  .colour = victim->image_blend,
                  .alpha = victim->image_alpha * fade};
    if (victim->is_player()) {
      const bool wielded = std::exchange(victim->figure.draw_wielded, false);
      draw_player_new(*victim, centre(), look);
      victim->figure.draw_wielded = wielded;
    } else {
      look.scale = fade * sheet_scale;
      rt::gfx().draw_sprite(victim->sprite_index, centre(), look);
    }
  }
}

}  // namespace mv
