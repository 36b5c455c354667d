// The fast layer of a creature's mind: closing in, aiming and attacking.

#include "actors/creatures/damage_carrier.h"
#include "actors/creatures/shadow_copy.h"
#include "actors/weapons/bolt.h"
#include "actors/weapons/use_slot.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "items/item_map.h"
#include "runtime/collision/collisions.h"

namespace mv {
namespace {

constexpr double shooting_range = 60;
constexpr double stab_range = 10;
constexpr double stab_range_wobble = 1.5;

double distance_between(const rt::Instance& a, const rt::Instance& b) {
  return distance(a.position(), b.position());
}

bool hugs_wall(const entity& self) {
  constexpr double reach = 7.5;
  return hits(rt::Circle{self.position(), reach}, Obj::back_controller);
}

/// Straight for `goal` while the target is in sight, and then true; else round the walls.
bool close_in(entity& self, const rt::Instance& target, Vec2 goal) {
  const bool seen = in_sight(self, target);
  if (seen) {
    enemy_chase(self, goal);
  } else {
    // The path leads to the target itself, so an offset in `goal` counts only while the target is
    // in sight.
    Path_To(self, target.position());
  }
  return seen;
}

/// True when it is heading straight for a target that is still out of `range`.
bool chase_inrange(entity& self, const rt::Instance& target, double range) {
  if (target.is_a(Obj::entity)) {
    // Within `range` the test stops here and no chase is made. B_spell passes 60, so at 60 it gets
    // false; B_melee passes 0 and keeps closing in.
    return distance_between(self, target) > range && close_in(self, target, target.position());
  }
  // Anything but a creature is approached whatever the range. Unseen and with no wall near, it
  // isn't approached at all, since Path_To is not tried here.
  if (!in_sight(self, target) && !hugs_wall(self)) return false;
  enemy_chase(self, target.position());
  return true;
}

/// True when a creature stands near and in the open. Anything else it simply walks to.
bool chase_until_inrange(entity& self, const rt::Instance& target) {
  if (target.is_a(Obj::entity)) {
    return distance_between(self, target) < shooting_range && in_sight(self, target) &&
           !hugs_wall(self);
  }
  if (in_sight(self, target)) enemy_chase(self, target.position());
  return false;
}

void chase_and_flank(entity& self, const rt::Instance& target) {
  close_in(self, target, target.position() + self.mind.B.circling.offset);
}

void enemy_use_slot(entity& self, double aim) { use_slot(self, aim, self.Estat.held_item); }

// Attacking clears the count that entity::review_target holds against its patience of 300, so a
// creature that keeps striking doesn't give up its target.
void B_attack(entity& self, double aim) {
  enemy_use_slot(self, aim);
  self.mind.overchased = 0;
}

/// True when it struck.
bool stab_if_near(entity& self, const rt::Instance& target, double wobble = stab_range_wobble) {
  if (!self.can_shoot || target.is_a(Obj::currency_basic)) return false;
  if (distance_between(self, target) >= stab_range + drandom(wobble)) return false;
  B_attack(self, direction_to(self.position(), target.position()));
  return true;
}

// The target's last step serves as its course and speed. An item speed of 0 or less counts as 1,
// which keeps intercept_course from dividing by zero.
std::optional<double> lead_target(const entity& self, const rt::Instance& target) {
  const double item_speed = get_item_info(self.Estat.held_item).speed;
  const Vec2 move = target.position() - target.previous;
  return intercept_course(self.position(), target.position(), direction_to({}, move),
                          std::abs(move.x) + std::abs(move.y), item_speed > 0 ? item_speed : 1);
}

void B_melee(entity& self, const rt::Instance& target) {
  chase_inrange(self, target, 0);
  stab_if_near(self, target);
}

void B_spell(entity& self, const rt::Instance& target) {
  constexpr double worst_miss = 15;  // degrees
  if (!chase_inrange(self, target, shooting_range)) return;
  const std::optional<double> aim = lead_target(self, target);
  if (!aim) return;
  const bool exact = random_percent(self.GS(Stat::aim));
  B_attack(self, exact ? *aim : wrap360(*aim + drandom(worst_miss)));
}

void B_ranged(entity& self, const rt::Instance& target) { B_spell(self, target); }

/// Circles the target, and darts in now and then.
void B_adv1_melee(entity& self, const rt::Instance& target) {
  constexpr double degrees_per_tick = 5, radius = 20;
  constexpr int whim_odds = 51;
  BehaviourMemory::Circling& circling = self.mind.B.circling;
  // Five degrees per tick make a full circle in 72 ticks when the time factor is 1. The angle
  // turns on during a rush too, so circling resumes further round.
  circling.angle = wrap(circling.angle + degrees_per_tick * time_factor(), 0, 360);
  if (timing().even_tick()) {
    // A rush starts with a chance of 1 in 51 and sets the offset to zero, which sends
    // chase_and_flank at the target itself. Each pass can end it with the same chance, and a stab
    // that lands ends it too.
    if (circling.rushing || risk(whim_odds)) {
      circling.offset = {};
      circling.rushing = !risk(whim_odds);
    } else {
      circling.offset = unit_vector(circling.angle) * radius;
    }
    if (stab_if_near(self, target, stab_range_wobble * time_factor())) circling.rushing = false;
  }
  chase_and_flank(self, target);
}

/// Fans the volley on by a shot. False during the pause between two volleys.
bool next_shot(BehaviourMemory::Volley& volley) {
  constexpr double widest = 20, fan_step = 7, least_pause = 30, extra_pause = 60;
  // From a spread of 0, three calls give 7, 14 and 21. As 21 is past 20, the next call starts
  // counting the pause.
  if (volley.spread <= widest) {
    volley.spread += fan_step;
    return true;
  }
  // After a reset the count starts between -60 and 0, so it reaches 30 after 30 to 90 calls. That
  // last call puts the spread back to its default and lets the new volley's first shot go.
  if (++volley.pause < least_pause) return false;
  volley = {.pause = -rt::rng().real(extra_pause)};
  return true;
}

/// Removes what is left of the last shot, if the held item makes objects of its own.
void clear_last_shot(const entity& self) {
  const rt::ObjectId made = get_item_info(self.Estat.held_item).object;
  if (made == rt::ObjectId::none) return;
  for (rt::Instance& shot : rt::instances_of(made)) {
    const auto* carrier = dynamic_cast<const damage_carrier*>(&shot);
    if (carrier && carrier->M.is(self)) shot.destroy();
  }
}

void B_Death_Arrow(entity& self, const rt::Instance& target) {
  // The volley counts steps, and those go on behind the inventory.
  if (timing().frozen() || chase_until_inrange(self, target)) return;
  const std::optional<double> aim = lead_target(self, target);
  self.image_speed = 0;
  self.mind.overchased = 0;
  if (aim) self.face_direction(*aim);

  BehaviourMemory::Volley& volley = self.mind.B.volley;
  // next_shot runs before the aim is checked, so the fan moves on even in a step that has no
  // course to shoot along. During the pause it fights hand to hand.
  if (!next_shot(volley)) return B_melee(self, target);
  if (!aim) return;
  clear_last_shot(self);
  // Readiness is forced, so the volley's rhythm comes from next_shot and not from waiting for
  // can_shoot.
  self.can_shoot = true;
  B_attack(self, wrap360(*aim + volley.spread));
}

void hunt(entity& self, const rt::Instance& target) {
  switch (self.Estat.behaviour) {
    case Behaviour::melee:
    case Behaviour::rogue: return B_melee(self, target);
    case Behaviour::adv1_melee: return B_adv1_melee(self, target);
    case Behaviour::spell: return B_spell(self, target);
    case Behaviour::ranged: return B_ranged(self, target);
    case Behaviour::death_arrow: return B_Death_Arrow(self, target);
    case Behaviour::copy:
    case Behaviour::none: return;
  }
}

void idle(entity& self) {
  if (self.Estat.behaviour == Behaviour::copy) {
    if (auto* copy = rt::as<shadow_copy>(&self)) copy->B_copy();
  } else if (self.Estat.behaviour != Behaviour::none) {
    Wander(self);
  }
}

}  // namespace

void Init_Behaviors(entity& self) { self.mind.B = {}; }

// When the chase is on but the target is gone, no behaviour runs, yet Move_Step still does.
// entity::think calls this only for an active creature that isn't reeling from a hit.
void Behaviors(entity& self) {
  if (!self.mind.chase) {
    idle(self);
  } else if (const rt::Instance* target = self.mind.target.get()) {
    hunt(self, *target);
  }
  Move_Step(self);
}

// The law of sines gives the lead. A target crossing at right angles at 2 against a missile at 4
// has a drift of 0.5, so the aim is 30 degrees off the bearing.
std::optional<double> intercept_course(Vec2 from, Vec2 target, double target_direction,
                                       double target_speed, double missile_speed) {
  const double bearing = direction_to(from, target);
  const double drift =
      target_speed / missile_speed * std::sin(rt::radians(target_direction - bearing));
  // Written with a negation so that NaN, as from 0 / 0, is refused too.
  if (!(std::abs(drift) < 1)) return std::nullopt;
  return std::fmod(bearing + rt::degrees(std::asin(drift)) + 360, 360);
}

void B_Rogue(entity& self, const rt::Instance& target) {
  enemy_chase(self, target.position());
  self.mind.overchased = 0;
  if (!self.melee_hit) stab_if_near(self, target);
}

void enemy_spellcast(entity& self, rt::ObjectId wielded, Vec2 goal) {
  constexpr double spread = 8, tilt = -30, bolt_speed = 2;
  constexpr int recovery_frames = 60;
  if (!self.is_entity_active() || !self.can_shoot) return;
  goal.x += srandom(spread);
  goal.y += srandom(spread);

  rt::Instance& cast = rt::spawn(wielded, self.position());
  cast.direction = direction_to(self.position(), goal);
  cast.image_angle = cast.direction + tilt;
  // Only a magic_bolt_basic is given an owner here. That spares the caster, since Deal_Damage
  // refuses a hit on the owner.
  if (auto* bolt = rt::as<magic_bolt_basic>(&cast)) {
    bolt->base_speed = bolt_speed;
    bolt->M = self;
    bolt->faction = Factions::hostile_carrier;
  }
  self.can_shoot = false;
  self.alarm[entity::spell_ready_alarm] = recovery_frames;
}

}  // namespace mv
