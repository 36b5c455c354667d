#include "actors/weapons/missile_bolts.h"

#include <utility>

#include "actors/creatures/enemy_basic.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "effects/walls.h"
#include "runtime/collision/collisions.h"
#include "runtime/host/host.h"
#include "runtime/paths/potential_step.h"

namespace mv {
namespace {

constexpr int burst_particles = 20;
constexpr int dissolve_haptic = 45;
constexpr double lightning_length = 7;  // pixels of flight that one particle covers

/// False where there is no wall, and on the map's outer ring.
bool dissolve(Cell cell) {
  if (!remove_wall(cell)) return false;
  rt::spawn(Obj::acid, corner_of(cell));
  return true;
}

}  // namespace

void magic_bolt::on_step() {
  leave_trail(Fx::magic_core);
  magic_bolt_basic::on_step();
}

void magic_bolt::burst() {
  Pburst(psys_above, position(), Fx::magic_sparkle, burst_particles);
  Saudio_play_sound_at(Snd::explosion_snd, position());
}

void confusion_bolt::on_step() {
  leave_trail(Fx::magic_core);
  magic_bolt_basic::on_step();
}

void confusion_bolt::burst() { Pburst(psys_above, position(), Fx::magic_sparkle, burst_particles); }

void dissolve_bolt::on_create() {
  magic_bolt_basic::on_create();
  image_blend = Col::lime;
  damage = 35;
  base_speed = 2.5;
}

void dissolve_bolt::on_step() {
  constexpr Vec2 lead{4, 4};
  leave_trail(Fx::acid_core);
  if (dissolve(nearest_cell((position() + velocity() - lead) / cell_size))) return destroy();
  magic_bolt_basic::on_step();
}

void dissolve_bolt::on_wall() {
  // Flying up or left, its edge meets the wall before the look ahead does.
  dissolve(cell_at(position() + rt::along(direction, half_cell.x)));
  destroy();
}

void dissolve_bolt::burst() {
  Pburst(psys_above, position(), Fx::acid_spray, burst_particles);
  rt::host().play_haptic(dissolve_haptic);
}

void possession_bolt::on_step() {
  magic_bolt_basic::on_step();
  leave_trail(Fx::possession_puff);
  if (!mtarget) return;
  rt::potential_step(*this, mtarget->position(), std::exchange(speed, 0), Obj::back_controller);
}

void possession_bolt::on_touch(entity& victim) {
  if (M.is(victim)) return;
  // The player's faction is saved with the character, so a change of sides would be for good.
  if (victim.is_player()) return magic_bolt_basic::on_touch(victim);

  Deal_Damage(*this, victim);
  victim.Estat.faction = faction;
  Faction_Init(victim);
  victim.voice.dialogue = DL_Fallen_Hero_Freed(victim);
  victim.voice.speaker = Handle<Actor>(victim);
  destroy();
}

void possession_bolt::burst() { Pburst(psys_above, position(), Fx::madness_wisp, burst_particles); }

void LightningBolt::on_create() {
  magic_bolt_basic::on_create();
  damage = 15;
  base_speed = 5;
  sound_index = Snd::cast_fire_snd;
  alarm[trail_alarm] = 2;
}

void LightningBolt::on_alarm(int slot) {
  if (slot != trail_alarm) return magic_bolt_basic::on_alarm(slot);
  PAugment(Fx::lightning, {.direction = direction});
  leave_trail(Fx::lightning, forks_);
  // Never 0, an alarm that never rings; and slowed or frozen time must not put it off for ever.
  alarm[trail_alarm] = std::max(1, rt::nearest_int(lightning_length / std::max(speed, 1.0)));
}

void LightningBolt::burst() { Pburst(psys_above, position(), Fx::crackle, burst_particles); }

void shock_bolt::on_touch(entity& victim) {
  // Not from its caster, which it touches as it sets off: every cast would arc into its allies.
  if (victim.is_a(Obj::enemy_basic) && !M.is(victim)) {
    for (const enemy_basic& next : rt::instances_of<enemy_basic>()) {
      if (&next == &victim || !in_clear_line(victim.position(), next.position())) continue;
      auto& arc = rt::spawn<arc_shock>(victim.position());
      arc.direction = rt::direction_to(victim.position(), next.position());
      arc.target = next;
    }
  }
  magic_bolt_basic::on_touch(victim);
}

void arc_shock::on_touch(entity& victim) {
  if (target == victim) magic_bolt_basic::on_touch(victim);
}

}  // namespace mv
