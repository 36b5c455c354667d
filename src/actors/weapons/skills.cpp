/*
 * Carries out special moves by spawning a weapon, a vial or a floor item at or near the user.
 * Where a move costs an item, pull_item() comes before the spawn, and a failed pull ends the move
 * with nothing made. The new instance gets its direction, owner, faction or damage after the
 * spawn, because these depend on the user or the item.
 */
#include "actors/weapons/skills.h"

#include "actors/creatures/enemy_basic.h"
#include "actors/creatures/entity.h"
#include "actors/objects/floor_items.h"
#include "actors/player/aiming.h"
#include "actors/player/commands.h"
#include "actors/weapons/impailer.h"
#include "actors/weapons/swing.h"
#include "actors/weapons/vials.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "items/inventory.h"
#include "runtime/host/host.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr ItemKey impaling_sword = Spr::Steel_Sword_spr;
constexpr int recovery_alarm = 3;       // the user's frame alarm that times a move's recovery
constexpr int impaling_recovery = 150;  // frames
// One stat strengthens the thrust and shortens its recovery: a thrust is a blow first.
constexpr Stat thrusting_knack = Stat::melee_damage;
constexpr int poke_haptic = 96;
constexpr double tossing_reach = 8;

/// Takes one unit of the player's, while the player holds fire.
bool pull_for_toss(ItemKey key) { return character().holding_fire && pull_item(key); }

}  // namespace

void SKM_Impail(Actor& user) {
  constexpr Vec2 overhead{0, -4};
  const ItemKey held = hotbar_item(Bag::first_hotbar_column);
  const auto* foe = rt::nearest_of<enemy_basic>(user.position());
  // The pull stands last, so the wrong sword or the lack of an enemy costs the player nothing.
  if (held.definition() != impaling_sword || !foe || !pull_item(held)) return;

  user.alarm[recovery_alarm] = impaling_recovery;
  auto& sword = rt::spawn<impailer>(user.position() + overhead);
  sword.target = foe;
  sword.sprite_index = real_item_sprite(held);
  sword.map_index = held;  // so that a unique blade falls back as itself, not as a plain one
  // This replaces the neutral faction that impailer::on_create() gives.
  sword.faction = user.Estat.faction;
  sword.M = user;
}

void poke_melee(Actor& user, double aim, rt::ObjectId weapon, int delay) {
  const double knack = user.GS(thrusting_knack);
  rt::host().play_haptic(poke_haptic);
  aiming().launcher_index = AimGuide::pointer;
  // A delay of 20 with a knack of 6 leaves 14 frames, and a knack of 25 would leave -5, which is
  // raised to 1 because an alarm of 0 never rings.
  user.alarm[recovery_alarm] = std::max(rt::nearest_int(delay - knack), 1);

  rt::Instance& thrust = rt::spawn(weapon, user.position());
  thrust.direction = thrust.image_angle = aim;
  // With this set, melee_weapon_basic::on_destroy() lets the player attack again, provided that M
  // is the player.
  if (auto* swing = rt::as<melee_weapon_basic>(&thrust)) swing->player_cap = true;
  // The type is known only by its id at run time, and damage_carrier is a separate base from
  // rt::Instance, hence the dynamic_cast. The knack is added to the damage that the weapon already
  // has.
  if (auto* carrier = dynamic_cast<damage_carrier*>(&thrust)) {
    carrier->M = rt::Handle<Actor>(player_entity());
    carrier->faction = Factions::player_carrier;
    carrier->damage += knack;
  }
}

void toss_potion(Actor& user, double aim, ItemKey key, rt::ObjectId vial) {
  // Other users throw for free and need not hold fire.
  if (user.object_index() == Obj::player && !pull_for_toss(key)) return;
  rt::Instance& thrown = rt::spawn(vial, user.position());
  thrown.direction = aim;
  if (auto* potion = rt::as<potion_projectile_basic>(&thrown)) {
    potion->faction = user.Estat.faction;
    potion->map_index = key;
  }
}

void drop_item(const Actor& user, ItemKey key, rt::ObjectId made) {
  // Unlike the tosses, this does not ask for fire to be held.
  if (pull_item(key)) rt::spawn(made, user.position());
}

void toss_item(const Actor& user, double aim, ItemKey key) {
  if (pull_for_toss(key)) item_drop(key, user.position() + unit_vector(aim) * tossing_reach);
}

}  // namespace mv
