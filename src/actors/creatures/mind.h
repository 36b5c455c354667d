#pragma once

// What a creature other than the player has in mind, and the two layers that act on it: a slow one
// that picks a target, and a behaviour that runs every step.

#include <optional>
#include <span>
#include <vector>

#include "core/basics.h"
#include "items/faction.h"
#include "items/item_key.h"
#include "runtime/collision/collisions.h"
#include "runtime/paths/path.h"
#include "runtime/world/handle.h"

namespace mv {

class Actor;
class entity;

enum class Command { do_nothing, faction_fighting, collect_gold, kill };

/// Foes to kill come first, the oldest grudge foremost; then the creature's standing order.
class CommandQueue {
 public:
  explicit CommandQueue(Command standing = Command::do_nothing) : standing_(standing) {}

  Command top() const { return grudges_.empty() ? standing_ : Command::kill; }
  /// A foe is listed once, however often it is named.
  void add_kill(rt::Handle<Actor> foe);
  /// These two need `top()` to be a kill.
  rt::Handle<Actor> foe() const { return grudges_.front(); }
  void drop_foe() { grudges_.erase(grudges_.begin()); }

 private:
  Command standing_;
  std::vector<rt::Handle<Actor>> grudges_;
};

/// The factions that a creature attacks unprovoked.
struct FactionTargets {
  bool all_others = false;
  std::span<const Faction> listed;
};

/// What the behaviours remember from step to step.
struct BehaviourMemory {
  struct Circling {
    double angle = 0;
    Vec2 offset;  ///< from the target
    bool rushing = false;
  };
  struct Volley {
    static constexpr double first_spread = -20;

    double spread = first_spread;  ///< of the last shot from the aim, in degrees
    double pause = 0;              ///< steps
  };

  Circling circling;
  Volley volley;
};

enum class PathKind { none, straight, grid };

struct Mind {
  CommandQueue EAI;
  Command command = Command::do_nothing;  ///< as read at the last AI tick
  FactionTargets faction_target_list;
  BehaviourMemory B;

  rt::Handle<> target;  ///< a creature, a coin or a chest
  bool chase = false;
  double overchased = 0;  ///< ticks of straight chasing since the last attack
  bool content = false;   ///< its prey, the player, has died: it looks for no other

  rt::Path mpath;
  PathKind mpath_active = PathKind::none;
  int mpath_target_point = 0;

  void give_chase(const rt::Instance& quarry);
  void follow(rt::Path path, int next_point = 0);
  void drop_target() {
    target.reset();
    chase = false;
  }
};

// Choosing a target.

void Entity_AI(entity& self);
/// Forgets the target and lists the foes of its faction. Call it again after a change of sides.
void Faction_Init(entity& self);
void Process_AI(entity& self);
entity* Find_Faction_Nearest(const Actor& self, const FactionTargets& targets);
/// A coin, else a chest of gold, else a creature with a purse; the nearest of them in sight.
rt::Instance* Find_Gold_Nearest(const entity& self);
/// Turns the victim, and the allies near it or in sight of it, on the attacker.
void Attack_Alert(entity& victim, const Actor& attacker);

// Acting on it.

void Init_Behaviors(entity& self);
/// One step of the creature's behaviour and of its walk.
void Behaviors(entity& self);
/// The aim that meets a moving target; none when the missile is too slow.
std::optional<double> intercept_course(Vec2 from, Vec2 target, double target_direction,
                                       double target_speed, double missile_speed);
/// Runs straight at the target and stabs, without ever tiring of the chase.
void B_Rogue(entity& self, const rt::Instance& target);
/// Casts a bolt of the `wielded` type roughly at `goal`.
void enemy_spellcast(entity& self, rt::ObjectId wielded, Vec2 goal);

// Walking.

inline constexpr double walk_frames_per_tick = 0.5;  ///< at full speed

/// Whether no wall, closed door or solid prop lies on the line.
bool in_clear_line(Vec2 from, Vec2 to);
/// The same, but the thing itself, be it a chest, is not in the way.
bool in_sight(const rt::Instance& self, const rt::Instance& thing);
/// `in_sight` of one thing from many places while nothing moves, such as from each of a crowd:
/// what might be in the way is looked up once for all of them.
class Sightlines {
 public:
  Sightlines(const rt::Instance& thing, std::span<const entity* const> onlookers);
  bool seen_from(const rt::Instance& onlooker) const;

 private:
  const rt::Instance* thing_;
  rt::Survey walls_;
};
/// One step at its walking speed, veering round obstacles.
void step_toward(entity& self, Vec2 goal);
void enemy_chase(entity& self, Vec2 goal);
/// Sets out on a grid path, unless it is on one already.
void Path_To(entity& self, Vec2 goal);
void Wander(entity& self);
void Move_Step(entity& self);

}  // namespace mv
