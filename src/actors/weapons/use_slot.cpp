#include "actors/weapons/use_slot.h"

#include <utility>

#include "actors/creatures/fallen_hero.h"
#include "actors/creatures/shadow_copy.h"
#include "actors/inventory/bag.h"
#include "actors/objects/floor_items.h"
#include "actors/player/tutorial.h"
#include "actors/weapons/bolt.h"
#include "actors/weapons/boomerang.h"
#include "actors/weapons/bow.h"
#include "actors/weapons/swing.h"
#include "actors/weapons/vials.h"
#include "core/numbers.h"
#include "runtime/host/host.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

// In ticks.
constexpr double usual_cooldown = 4;
constexpr double longest_cooldown = 999;
constexpr double longest_spell_cooldown = 99999999;
constexpr double boomerang_cooldown = 240;
constexpr double creatures_spell_delay = 45;

constexpr Vec2 casting_reach{6, 4};
constexpr double throwing_reach = 8;
constexpr double throwing_speed = 2;
constexpr int cast_haptic = 31;

/// A creature's club or hammer that is no item of the game swings like this one.
constexpr ItemKey plain_weapon = Spr::Old_Shortsword_spr;

/// One use of an item.
struct Use {
  Actor& user;
  double new_direction;
  ItemKey key;
  const item_record& slot;

  bool by_player() const { return user.object_index() == Obj::player; }
  void cool_down(double ticks) const { user.Dalarm[ActorAlarm::weapon_ready] = ticks; }
  /// The item's cooldown, less the user's knack for its kind.
  void cool_down_with(Stat speed) const {
    cool_down(std::clamp(slot.cooldown - user.GS(speed), 1.0, longest_cooldown));
  }

  /// Gives a carrier what every attack takes from the item and from its user.
  void arm(damage_carrier& carrier) const {
    carrier.damage = slot.damage;
    carrier.knockback = slot.knockback;
    carrier.stun = slot.stun;
    carrier.map_index = key;
    carrier.M = user;
    carrier.faction = user.Estat.faction;
    carrier.cutpurse = rt::is_true(user.GS(Stat::cutpurse));
  }

  /// Puts an armed weapon into the user's hands.
  template <class Weapon>
  Weapon& wield() const {
    auto& weapon = rt::spawn<Weapon>(user.position());
    arm(weapon);
    weapon.direction = weapon.image_angle = new_direction;
    weapon.sprite_index = real_item_sprite(key);
    user.M = weapon;
    return weapon;
  }

  double damage_with_strength() const {
    const double damage = slot.damage + user.GS(Stat::melee_damage);
    return by_player() ? damage * Calculate_Combo(character().combo) : damage;
  }
};

void pull_bow(const Use& use) {
  if (use.by_player() && !pull_item(Item::arrows)) return;
  use.cool_down_with(Stat::ranged_speed);
  // No hand colour and no cap: a bow draws no hand, and its end and its arrow ready no one.
  auto& bow = use.wield<bow_basic>();
  bow.damage = use.damage_with_strength();
  bow.base_speed = use.slot.speed;
  bow.flammable = use.slot.flammable;
  bow.visible = use.user.visible;
}

void swing_melee(const Use& use) {
  use.cool_down_with(Stat::melee_speed);
  auto& swing = use.wield<melee_weapon_basic>();
  swing.damage = use.damage_with_strength();
  swing.offangle = use.slot.offangle;
  swing.angle_speed = use.slot.swing_speed;
  swing.hand_color = use.user.hand_color;
  swing.player_cap = true;
  swing.visible = use.user.visible;
  swing.aim(use.new_direction);
  if (use.user.is_a(Obj::enemy_basic)) use.cool_down(swing.sweep_ticks());
}

void throw_boomerang(const Use& use) {
  use.cool_down(boomerang_cooldown);
  // No delta alarm of 240 on it: a boomerang counts none down, so its flight alone ends it.
  use.wield<boomerang_basic>();
}

void launch_bolt(const Use& use) {
  const Vec2 hand = use.user.position() + unit_vector(use.new_direction) * casting_reach;
  auto& bolt = *rt::as<magic_bolt_basic>(&rt::spawn(use.slot.spell, hand));
  use.arm(bolt);
  bolt.damage += use.user.GS(Stat::magic_power);
  bolt.direction = use.new_direction;
  bolt.base_speed = use.slot.speed;
  bolt.sound_index = use.slot.sound;
  bolt.flammable = use.slot.flammable;
  if (const auto* hero = rt::as<Fallen_Hero>(&use.user)) bolt.mtarget = hero->found;
}

/// False when the mana is short.
bool pay_mana(const Use& use) {
  // A curse can take the proficiency to 0 or below, which must not turn the cost into a gain.
  const double proficiency = use.user.GS(Stat::magic_proficiency);
  if (proficiency <= 0) return false;
  const double cost = use.slot.mana_cost / proficiency;
  if (character().mana < cost) return false;
  character().mana -= cost;
  return true;
}

/// Only the player pays for a spell, and only from a book.
void cast_spell(const Use& held) {
  const bool is_staff = held.slot.type == ItemType::staff;
  const Use use{held.user, held.new_direction, held.key,
                is_staff ? get_item_info(held.slot.spellbook) : held.slot};
  if (use.by_player() && !is_staff && !pay_mana(use)) return fizzle(use.user, use.new_direction);

  launch_bolt(use);
  const double delay = use.by_player() ? 0 : creatures_spell_delay;
  const double cooldown = std::clamp(use.slot.cooldown + delay - use.user.GS(Stat::magic_speed),
                                     1.0, longest_spell_cooldown);
  use.cool_down(cooldown);
  if (!use.by_player()) return;
  rt::host().play_haptic(cast_haptic);
  if (is_staff) player_entity()->figure.staff_pulse = cooldown;
}

void throw_object(const Use& use) {
  if (use.by_player() && !pull_item(use.key)) return;
  const Vec2 hand = use.user.position() + unit_vector(use.new_direction) * throwing_reach;
  auto& vial = *rt::as<potion_projectile_basic>(&rt::spawn(use.slot.object, hand));
  vial.direction = use.new_direction;
  vial.faction = use.user.Estat.faction;
  vial.M = use.user;
}

void dispatch(const Use& use) {
  switch (use.slot.type) {
    case ItemType::bow: return pull_bow(use);
    case ItemType::melee_weapon: return swing_melee(use);
    case ItemType::spell:
    case ItemType::staff: return cast_spell(use);
    case ItemType::vial: return throw_object(use);
    case ItemType::boomerang: return throw_boomerang(use);
    default:
      if (!Equip(use.user, use.key)) throw_item(use.user, use.new_direction, use.key);
  }
}

bool throws_players_things(const Actor& user) {
  const auto* copy = rt::as<shadow_copy>(&user);
  const Actor* owner = copy ? copy->host.get() : &user;
  return owner && owner->object_index() == Obj::player;
}

}  // namespace

void use_slot(Actor& user, double aim, ItemKey key) {
  const entity* creature = rt::as<entity>(&user);
  if (!key || (creature && creature->is_submerged)) return;
  const bool has_record = item_map().contains(key);
  if (!has_record && throws_players_things(user)) return throw_item(user, aim, key);

  const Use use{user, aim, key, get_item_info(has_record ? key : plain_weapon)};
  for (shadow_copy& copy : rt::instances_of<shadow_copy>()) {
    if (copy.host == user) use_slot(copy, aim, copy.Estat.held_item);
  }
  if (!std::exchange(user.can_shoot, false)) return;
  use.cool_down(usual_cooldown);
  if (use.by_player()) {
    lesson_learnt(TutorialStage::use_item);
    Interrupt_Havenstone();
  }
  dispatch(use);
}

void throw_item(Actor& user, double aim, ItemKey key) {
  if (throws_players_things(user) && !pull_item(key)) return;
  const Vec2 hand = user.position() + unit_vector(std::clamp(aim, 0.0, 360.0)) * throwing_reach;
  Dmotion_set(item_drop(key, hand), aim, throwing_speed);
}

}  // namespace mv
