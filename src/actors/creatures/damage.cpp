// What happens when a damage carrier meets a creature.

#include "actors/creatures/damage_carrier.h"
#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/popper.h"
#include "items/item_map.h"
#include "runtime/graphics/sprites.h"
#include "runtime/host/host.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

constexpr int full_combo = 10;

// A carrier of the victim's own faction still hurts it when the carrier's owner is a creature that
// hunts this very victim. An actor that is gone lands nothing, while the world needs no actor.
bool may_hurt(const damage_carrier& carrier, const entity& victim) {
  if (victim.melee_hit) return false;
  if (!carrier.M.is_world() && !carrier.M.actor()) return false;
  if (carrier.faction != victim.Estat.faction) return true;
  const entity* owner = carrier.M.creature();
  return owner && owner->mind.target == victim;
}

/// Traps and bombs throw their victim away from their middle; a weapon along its own way.
double hit_direction(const rt::Instance& source, const damage_carrier& carrier, Vec2 victim) {
  if (!carrier.M.is_world()) return source.direction;
  // A sprite with its origin in the corner has its position there too, so half the size is added:
  // a 16 by 16 trap is measured from 8, 8 further in.
  const bool drawn_from_corner = rt::sprites()[source.sprite_index].origin == Vec2{};
  const Vec2 middle = drawn_from_corner ? source.sprite_size() / 2 : Vec2{};
  return direction_to(source.position() + middle, victim);
}

void follow_through(const damage_carrier& swing, const entity& victim) {
  constexpr double lunge_per_knockback = 1.33;
  if (entity* wielder = swing.M.creature()) {
    // The push wears off in entity::on_end_step. A knockback of 3 gives 3.99 towards the victim.
    wielder->lunge = unit_vector(direction_to(wielder->position(), victim.position())) *
                     swing.knockback * lunge_per_knockback;
  }
}

void Purse_Cut(entity& victim, Vec2 blade) {
  struct Spill {
    double gold;
    rt::ObjectId coin;
    int count;
  };
  static constexpr Spill spills[] = {
      {0.25, Obj::bronze_coin, 1}, {0.5, Obj::bronze_coin, 2}, {0.75, Obj::bronze_coin, 3},
      {1, Obj::bronze_coin, 4},    {0.5, Obj::silver_coin, 1}, {1, Obj::silver_coin, 2},
  };
  constexpr double toss_angle = 8, toss_height = 4, spread = 4;

  const Spill& spill = rt::rng().element(spills);
  // The dearest spill costs 1 gold, so with this limit the purse can't go below zero.
  if (victim.Estat[Stat::gold] < 1) return;
  victim.on_purse_touched();
  victim.Estat[Stat::gold] -= spill.gold;
  const Vec2 mouth = blade + unit_vector(toss_angle) - Vec2{0, toss_height};
  for (int coin = 0; coin < spill.count; ++coin) rt::spawn(spill.coin, mouth + scatter(spread));
}

rt::SoundId human_demon_hurt() {
  return pick({Snd::humanoid_hurt_a_snd, Snd::humanoid_hurt_b_snd, Snd::humanoid_hurt_c_snd,
               Snd::humanoid_hurt_d_snd, Snd::humanoid_hurt_e_snd});
}

rt::SoundId undead_hurt() {
  return pick({Snd::undead_hurt_a_snd, Snd::undead_hurt_b_snd, Snd::undead_hurt_c_snd,
               Snd::undead_hurt_d_snd, Snd::undead_hurt_e_snd});
}

void Grunt(const entity& victim) {
  if (victim.is_a(Obj::humanoid_basic) || victim.is_a(Obj::demonic_basic)) {
    Saudio_play_sound_at(human_demon_hurt(), victim.position());
  } else if (victim.is_a(Obj::undead_basic)) {
    Saudio_play_sound_at(undead_hurt(), victim.position());
  }
}

void identify(ItemKey weapon) {
  const auto entry = item_map().find(weapon);
  if (entry == item_map().end() || entry->second.known) return;
  entry->second.known = true;
  pop_message("Identified " + string_normalize(type_name(entry->second.type)) + " as " +
                  get_item_name(weapon),
              Col::purple);
}

void extend_combo(const Actor& striker, ItemKey weapon) {
  constexpr int hit_haptic = 96;
  constexpr Vec2 overhead{0, -6};
  rt::host().play_haptic(hit_haptic);
  int& combo = character().combo;
  // Ten is also where Calculate_Combo reaches its ceiling: 1 + 0.1 * 10 = 2. Further hits keep the
  // combo at ten and call identify again, which returns at once for a known weapon.
  combo = std::min(combo + 1, full_combo);
  pop(striker.position() + overhead, std::to_string(combo) + "x", PopStyle::combo);
  if (combo == full_combo) identify(weapon);
}

}  // namespace

bool Owner::is_player() const {
  const entity* owner = creature();
  return owner && owner->is_player();
}

entity* Owner::creature() const { return rt::as<entity>(actor()); }

bool Deal_Damage(const rt::Instance& source, const damage_carrier& carrier, entity& victim) {
  constexpr double speed_per_knockback = 4;
  if (carrier.M.is(victim)) return false;
  // The harmless case comes before may_hurt, so such a carrier reports a hit even on a stunned
  // victim.
  if (carrier.M.is_harmless()) return true;
  if (!may_hurt(carrier, victim)) return false;

  // Armour divides, and GS keeps it at 1 or more: 10 damage against armour 3 is 3.33 and costs 3
  // health, while 1 damage rounds to nothing.
  const double lost = rt::nearest(carrier.damage / victim.GS(Stat::armour));
  const double knock = carrier.knockback * speed_per_knockback * victim.GS(Stat::knockback_taken);
  const double direction = hit_direction(source, carrier, victim.position());
  Dmotion_set(victim, direction, knock);
  if (source.is_a(Obj::melee_weapon_basic)) follow_through(carrier, victim);
  if (carrier.cutpurse) Purse_Cut(victim, source.position());
  if (carrier.flammable) victim.Light_Me();

  victim.stun_for(carrier.stun);
  // The stun_over alarm clears true_hit together with melee_hit.
  victim.true_hit = true;
  victim.image_speed = 0;
  blood_burst(victim.position(), 3, 6, victim.blood_color, direction, knock);
  victim.Status_Wake_Up();
  // Health drops before on_hurt, which reads it to tell whether the blow was deadly.
  victim.Estat[Stat::health] -= lost;
  victim.on_hurt(carrier, lost);
  return true;
}

void entity::on_hurt(const damage_carrier& carrier, double lost) {
  constexpr double death_spin_ticks = 16.5, death_slide_friction = 0.2;
  constexpr double breathless_ticks = 300;
  constexpr Vec2 overhead{0, -8};
  // Below 1 health the creature is dying, but entity::Entity_Death doesn't destroy it while
  // melee_hit is set. This stun gives the time for its death spin.
  if (GS(Stat::health) < 1) {
    stun_for(death_spin_ticks);
    base_friction = death_slide_friction;
  }
  show_health();
  Grunt(*this);
  pop(position() + overhead, -lost, PopStyle::damage);

  Actor* attacker = carrier.M.actor();
  // Harm from the world ends here: no alert, no combo.
  if (!attacker) return;
  Attack_Alert(*this, *attacker);
  if (carrier.M.is_player()) {
    extend_combo(*attacker, carrier.map_index);
  } else {
    // Pushing back its next_letter alarm holds up the attacker's speech for 300 ticks.
    attacker->Dalarm[ActorAlarm::next_letter] = breathless_ticks;
  }
}

void blood_burst(Vec2 at, int least, int most, Colour colour, double direction, double knockback) {
  constexpr double spread = 10, slow = 2, fast = 3;
  // Each drop flies its own way: on one line they would paint a solid bar.
  for (int left = rt::rng().whole(least, most); left > 0; --left) {
    TypeChanges drop{.colour = colour, .direction = direction + drandom(spread)};
    // The slower end is at most 2 and the faster at least 3, so the range holds for any knockback:
    // 1 gives 1 to 3, 8 gives 2 to 8.
    drop.speed = rt::rng().real(std::min(knockback, slow), std::max(knockback, fast));
    Pburst(psys_surf, at, Fx::blood_spatter, 1, drop);
  }
}

}  // namespace mv
