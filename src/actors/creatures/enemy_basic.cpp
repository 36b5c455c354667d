/*
 * Settles what a hostile creature is worth. It is made with nopoints set; hunting the player or
 * being hit by the player clears that, and only then does its death add experience and an entry in
 * the floor's edits. Loot and particles depend on show_death instead.
 */
#include "actors/creatures/enemy_basic.h"

#include "actors/creatures/damage_carrier.h"
#include "actors/inventory/loot.h"
#include "core/floor_flow.h"
#include "effects/particles.h"
#include "floorgen/edit_log.h"
#include "runtime/world/instances.h"

namespace mv {

void enemy_basic::on_create() {
  entity::on_create();
  voice.speech_color = Col::purple;
}

void enemy_basic::on_step() {
  // Checked before entity::on_step, which may drop the target or destroy the creature.
  if (const entity* foe = player_entity(); foe && mind.target == *foe) nopoints = false;
  entity::on_step();
}

void enemy_basic::on_hurt(const damage_carrier& carrier, double lost) {
  entity::on_hurt(carrier, lost);
  if (carrier.M.is_player()) nopoints = false;
}

void enemy_basic::on_destroy() {
  if (flow().tearing_down) return;
  if (show_death) die_in_view();
  if (!nopoints) {
    character().EXP += Estat[Stat::experience];
    // Keyed by the cell it was created in, not where it fell.
    add_savable_edit(corner_of(home), Layer::creature, killed_creature);
  }
  entity::on_destroy();
}

void enemy_basic::die_in_view() {
  constexpr double corpse_ticks = 20;
  rt::spawn(Obj::soul_escape, position());
  Pburst(psys_surf, position(), creature_particle(object_index()), 1,
         {.sprite = sprite_index, .alpha = 1, .life = corpse_ticks});
  Pburst(psys_below, position(), Fx::soul_streak, rt::rng().whole(5, 8));
  Pburst(psys_above, position(), Fx::death_smoke, rt::rng().whole(5, 10));
  Open_Chest(*this, carry);
}

void enemy_basic::pocket_treasure() {
  // Creation destroys it when no stats are found.
  if (is_gone()) return;
  carry = grab_treasure(Treasure::maybe, static_cast<int>(Estat[Stat::level]));
  Estat[Stat::gold] += carry.gold;
}

}  // namespace mv
