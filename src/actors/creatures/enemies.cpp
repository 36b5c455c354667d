/*
 * Gives the hostile kinds what sets them apart: blood colour, pocketed treasure, timed speech or
 * lava, and loot at death. Creation calls the family's version first, because stats must exist
 * before treasure is drawn from them. An alarm handler keeps its own slot and passes the others
 * up.
 */
#include "actors/creatures/enemies.h"

#include "actors/inventory/loot.h"
#include "actors/inventory/theft.h"
#include "core/chance.h"
#include "core/floor_flow.h"
#include "runtime/world/instances.h"

namespace mv {

void undead_basic::on_create() {
  enemy_basic::on_create();
  blood_color = Col::white;  // bone dust
}

void undead_basic::on_destroy() {
  // A floor being torn down destroys its creatures too, and that must not drop loot.
  if (show_death && !flow().tearing_down) undead_treasure(*this);
  enemy_basic::on_destroy();
}

void demonic_basic::on_create() {
  enemy_basic::on_create();
  blood_color = Col::black;
  pocket_treasure();
}

void humanoid_basic::on_create() {
  enemy_basic::on_create();
  pocket_treasure();
}

void orc::on_create() {
  humanoid_basic::on_create();
  blood_color = Col::purple;
}

void high_knight::on_create() {
  humanoid_basic::on_create();
  if (risk(2)) wielded = Spr::Knight_Sword_spr;
}

void Tobbin::on_create() {
  constexpr int frames_of_silence = 90;
  humanoid_basic::on_create();
  voice.dialogue = DL_Tobbin_and_Wexley();
  alarm[speak_alarm] = frames_of_silence;
}

void Tobbin::on_alarm(int slot) {
  if (slot != speak_alarm) return humanoid_basic::on_alarm(slot);
  voice.speaker = rt::Handle<Actor>(*this);
}

void Tobbin::on_destroy() {
  humanoid_basic::on_destroy();
  if (!flow().tearing_down) Unsteal_Inventory();
}

void Wexley::on_create() {
  humanoid_basic::on_create();
  square_direction = Side::left;
}

void lava_slime::on_create() {
  constexpr int first_drip_frames = 5;
  enemy_basic::on_create();
  alarm[drip_alarm] = first_drip_frames;
}

void lava_slime::on_alarm(int slot) {
  constexpr int drip_frames = 15;
  if (slot != drip_alarm) return enemy_basic::on_alarm(slot);
  rt::spawn(Obj::lava_spatter, position());
  // Each drip sets the alarm again; without it the trail would end after one.
  alarm[drip_alarm] = drip_frames;
}

void Sock_The_Rock::on_draw() {
  const rt::SpriteId sheet = sprite_index;
  if (melee_hit) {
    sprite_index = Spr::Sock_The_Rock_hit_spr;
    image_index = 0;  // its gait starts over when it recovers
  }
  enemy_basic::on_draw();
  // The real sheet is put back after drawing, so the hit picture doesn't outlast this draw.
  sprite_index = sheet;
}

}  // namespace mv
