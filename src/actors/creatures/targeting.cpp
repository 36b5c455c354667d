// The slow layer of a creature's mind: whom or what to go for.

#include <limits>

#include "actors/creatures/entity.h"
#include "actors/objects/chests.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"
#include "runtime/random.h"

namespace mv {
namespace {

// Beasts, thieves and other factions not named below get an empty list. Find_Faction_Nearest
// answers that with null, so such creatures pick no fights by faction and take on a foe through a
// grudge or an alert.
FactionTargets foes_of(const Faction& faction) {
  using Factions::beasts, Factions::demons, Factions::guards, Factions::possessed,
      Factions::thieves, Factions::undead;
  static constexpr std::array of_guards = {demons, undead, beasts};
  static constexpr std::array of_possessed = {demons, undead, beasts, thieves};
  if (faction == demons || faction == undead) return {.all_others = true};
  if (faction == guards) return {.listed = of_guards};
  if (faction == possessed) return {.listed = of_possessed};
  return {};
}

/// The nearest instance of a type that `suits`, which is asked only about those that might be.
template <class T, class Suits>
rt::Handle<T> nearest_suiting(rt::ObjectId type, const rt::Instance& self, Suits suits) {
  const T* best = nullptr;
  double least = std::numeric_limits<double>::infinity();
  for (const T& other : rt::Instances<const T>(type)) {
    const double apart = pdistance(self.position(), other.position());
    // The cheap distance test comes first because `suits` may have to trace a line of sight. Of
    // two instances equally far away, the one met first is kept.
    if (apart >= least || &other == &self || !suits(other)) continue;
    best = &other;
    least = apart;
  }
  return best;
}

/// A target that has ceased to be is as good as none.
bool wants_target(const Mind& mind) { return !mind.content && !mind.target.get_even_inactive(); }

Colour shout_colour(const Faction& faction) {
  if (faction == Factions::player_carrier) return Col::cyan;
  return faction == Faction("Civil") ? Col::yellow : Col::red;
}

// The nearest foe becomes the target whether or not it can be seen, but the alert and the shout
// wait until it comes into view. Attack_Alert then sets `chase`, which makes later thoughts return
// early, so the shout is heard once per chase.
void Faction_Targeting(entity& self) {
  constexpr double shout_steps = 75, shout_scale = 0.1;
  Mind& mind = self.mind;
  if (wants_target(mind)) mind.target = Find_Faction_Nearest(self, mind.faction_target_list);
  const entity* foe = rt::as<entity>(mind.target.get());
  if (mind.chase || !foe || !in_sight(self, *foe)) return;

  Attack_Alert(self, *foe);
  entity_say(rt::Handle<Actor>(self), get_shout(self, *foe),
             {shout_steps, shout_scale, shout_colour(self.Estat.faction)});
}

void Gold_Targeting(entity& self) {
  Mind& mind = self.mind;
  if (wants_target(mind)) mind.target = Find_Gold_Nearest(self);
  const rt::Instance* prize = mind.target.get();
  if (mind.chase || !prize) return;
  // A chest already chosen is chased without another look, while a coin or a creature has to be in
  // view at this moment.
  if (prize->is_a(Obj::treasure_chest_basic) || in_sight(self, *prize)) mind.give_chase(*prize);
}

// Follows the grudge at the head of the queue. When that foe is gone or is the slain player, the
// grudge is dropped and `command` is read again, so that Process_AI can still act on a standing
// order in the same thought.
void pursue_grudge(Mind& mind) {
  const Actor* foe = mind.EAI.foe().get();
  const bool slain_player = foe && foe->object_index() == Obj::player && character().player_dead;
  if (foe && !slain_player) {
    mind.target = foe;
    mind.chase = true;
    return;
  }
  mind.EAI.drop_foe();
  mind.command = mind.EAI.top();
  if (slain_player) {
    mind.drop_target();
    // Being content keeps `wants_target` false, so the creature does not go straight on to another
    // target after killing the player. give_chase and Faction_Init end this.
    mind.content = true;
  }
}

bool is_kin(const entity& other, const entity& victim) {
  return other.Estat.faction == victim.Estat.faction && !other.is_player() && !other.is_shadow;
}

// Sends the victim's kin after the attacker. Those within earshot come even through walls, and
// those farther off must have a clear line to the victim. Allies are alerted directly and not
// through Attack_Alert, so the call does not spread from them to kin of their own.
void rally(const entity& victim, const Actor& attacker, bool unplanned) {
  constexpr double earshot = 30;
  constexpr Vec2 overhead{0, -8};
  // All looking comes first, while nothing moves, so that the walls are looked up once for all.
  std::vector<const entity*> kin;
  for (const entity& other : rt::instances_of<const entity>()) {
    if (&other != &victim && is_kin(other, victim)) kin.push_back(&other);
  }
  const Sightlines sight(victim, kin);
  std::vector<rt::Handle<entity>> allies;
  for (const entity* other : kin) {
    // pdistance is compared with the square of the range, so the limit here is 900 for an earshot
    // of 30.
    const bool heard = pdistance(other->position(), victim.position()) < earshot * earshot;
    if (heard || sight.seen_from(*other)) allies.emplace_back(*other);
  }
  for (const rt::Handle<entity> handle : allies) {
    entity& ally = *handle;
    if (unplanned) ally.mind.EAI.add_kill(attacker);
    // This must come before give_chase, which sets `chase`: the mark is meant for allies that were
    // not yet chasing anything.
    if (!ally.mind.chase) Pburst(psys_above, ally.position() + overhead, Fx::alert_mark);
    ally.mind.give_chase(attacker);
    ally.Status_Wake_Up();
  }
}

}  // namespace

void CommandQueue::add_kill(rt::Handle<Actor> foe) {
  // A foe already in the queue is not added again, so repeated blows leave one grudge to work off.
  if (std::ranges::find(grudges_, foe) == grudges_.end()) grudges_.push_back(foe);
}

void Mind::give_chase(const rt::Instance& quarry) {
  target = quarry;
  chase = true;
  content = false;
  // The count of time spent chasing starts over here, and enemy_chase adds to it.
  overchased = time_factor();
}

void Entity_AI(entity& self) {
  constexpr int latest_first_thought = 31;  // ticks
  Command standing = Command::faction_fighting;
  if (self.Estat.behaviour == Behaviour::rogue) standing = Command::collect_gold;
  if (self.Estat.behaviour == Behaviour::copy) standing = Command::do_nothing;
  self.mind.EAI = CommandQueue(standing);
  Init_Behaviors(self);
  // A random first delay of 1 to 31 ticks spreads out the thinking of creatures that are made
  // together.
  self.Dalarm[ActorAlarm::ai_tick] = rt::rng().whole(1, latest_first_thought);
}

void Faction_Init(entity& self) {
  self.mind.drop_target();
  self.mind.content = false;
  // The list is worked out from the faction as it stands now, so a creature that changes sides
  // needs this run again.
  self.mind.faction_target_list = foes_of(self.Estat.faction);
}

void Process_AI(entity& self) {
  if (!self.is_entity_active()) return;
  Mind& mind = self.mind;
  mind.command = mind.EAI.top();
  // pursue_grudge may change `mind.command`, which is why the tests below read it afresh and why
  // this one has to come first. If the next command is another grudge, it waits for the next
  // thought.
  if (mind.command == Command::kill) pursue_grudge(mind);
  if (mind.command == Command::faction_fighting) Faction_Targeting(self);
  if (mind.command == Command::collect_gold) Gold_Targeting(self);
}

entity* Find_Faction_Nearest(const Actor& self, const FactionTargets& targets) {
  if (!targets.all_others && targets.listed.empty()) return nullptr;
  const auto is_foe = [&](const entity& other) {
    const Faction& faction = other.Estat.faction;
    return targets.all_others ? faction != self.Estat.faction
                              : std::ranges::count(targets.listed, faction) > 0;
  };
  return nearest_suiting<entity>(Obj::entity, self, is_foe).get();
}

// Kind goes before distance: a coin in sight is chosen even when a chest or a creature with gold
// is nearer. Whatever is returned was in sight, and null means that nothing was.
rt::Instance* Find_Gold_Nearest(const entity& self) {
  const auto seen = [&](const rt::Instance& thing) { return in_sight(self, thing); };
  const auto holds_gold = [&](const treasure_chest_basic& chest) {
    return chest.carry.gold > 0 && seen(chest);
  };
  const auto has_purse = [&](const entity& other) {
    return other.Estat[Stat::gold] >= 1 && seen(other);
  };
  if (auto coin = nearest_suiting<rt::Instance>(Obj::currency_basic, self, seen)) return coin.get();
  if (auto chest = nearest_suiting<treasure_chest_basic>(Obj::treasure_chest, self, holds_gold)) {
    return chest.get();
  }
  return nearest_suiting<entity>(Obj::entity, self, has_purse).get();
}

void Attack_Alert(entity& victim, const Actor& attacker) {
  // This has to be read before give_chase makes the attacker the target. An attacker the victim
  // was not already after becomes a grudge, for the victim and for the allies it rallies.
  const bool unplanned = victim.mind.target != attacker;
  if (unplanned) victim.mind.EAI.add_kill(attacker);
  victim.mind.give_chase(attacker);
  Saudio_play_sound_at(Snd::alert_snd, victim.position());
  // A blow from the victim's own faction calls nobody, so the attacker is not among the kin that
  // rally gathers.
  if (attacker.Estat.faction != victim.Estat.faction) rally(victim, attacker, unplanned);
}

}  // namespace mv
