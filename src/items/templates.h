#pragma once

#include <map>
#include <optional>

#include "core/game.h"
#include "items/stats.h"

namespace mv {

/// Floor numbers, both ends included. It starts out holding none.
struct FloorRange {
  int first = 0;
  int last = -1;

  constexpr bool covers(int floor_level) const {
    return first <= floor_level && floor_level <= last;
  }
};

/// What every creature of one kind starts from.
struct entity_template {
  rt::ObjectId object = rt::ObjectId::none;
  Behaviour behaviour = Behaviour::melee;
  ItemKey held_item{};
  double armour = 1;
  int Level = 1;  ///< a designer's rating; not the level stat
  Faction faction = Factions::neutral;
  FloorRange Floor{};      ///< where the generator places it
  double Sparsity = 0.1;   ///< how densely it fills a main room
  bool fireproof = false;  ///< demons are, whatever this says
  bool cutpurse = false;
  bool aura = false;
  bool Shadow = false;            ///< a shadow copy
  ItemKey Extra_Weapon{};         ///< the death archer's blade
  std::optional<double> Speed{};  ///< a designer's note; not the speed stat

  /// The defaults, overridden by this template.
  Stats stats() const;
};

/// By rising object number, which is the order that the generator draws from.
using EntityMap = std::map<rt::ObjectId, entity_template>;

/// Gives the kind's template: the new one, unless it had one already.
entity_template& add_entity(EntityMap& templates, const entity_template& entry);
/// Null for a kind that has none.
const entity_template* find_template(const EntityMap& templates, rt::ObjectId object);

/// The templates that the game comes with.
EntityMap SSDefine_Entity_Map();

struct CreatureTemplates {
  EntityMap by_object = SSDefine_Entity_Map();
};
/// The running game's templates. `add_entity` lends one to a kind that has none.
inline EntityMap& Entity_Map() { return run_state<CreatureTemplates>().by_object; }

}  // namespace mv
