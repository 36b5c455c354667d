/*
 * Holds the game's creature kinds in two constant tables, gathers them into a map by object, and
 * makes starting stats from a template. SSDefine_Entity_Map sends both tables through add_entity,
 * which keeps the first template given for an object. A row names only what departs from the
 * struct's defaults, so one without a Floor has an empty range that covers no floor. The map holds
 * copies, and changing them leaves the tables as they are.
 */
#include "items/templates.h"

#include "core/objects.h"

namespace mv {
namespace {

// clang-format off
constexpr entity_template DE_enemies[] = {
    {.object = Obj::gremlin, .behaviour = Behaviour::adv1_melee, .held_item = Spr::Dagger_spr,
     .armour = 1.65, .Level = 2, .faction = Factions::demons},
    {.object = Obj::skeleton, .behaviour = Behaviour::melee, .held_item = Spr::Keen_Sword_spr,
     .armour = 2, .Level = 2, .faction = Factions::undead},
    {.object = Obj::revenant, .behaviour = Behaviour::melee, .held_item = Spr::Keen_Sword_spr,
     .armour = 5, .Level = 5, .faction = Factions::undead},
    {.object = Obj::wraith, .behaviour = Behaviour::melee, .held_item = Spr::Rune_Sword_spr,
     .armour = 3, .Level = 3, .faction = Factions::undead},
    {.object = Obj::trickster, .behaviour = Behaviour::spell, .held_item = Spr::Book_Of_Confusion_spr,
     .armour = 3, .Level = 3, .faction = Factions::neutral},
    {.object = Obj::fiend, .behaviour = Behaviour::melee, .held_item = Spr::Steel_Sword_spr,
     .armour = 3, .Level = 3, .faction = Factions::demons},
    {.object = Obj::brute, .behaviour = Behaviour::melee, .held_item = Spr::Warhammer_spr,
     .armour = 4, .Level = 4, .faction = Factions::demons},
    {.object = Obj::demon, .behaviour = Behaviour::melee, .held_item = Spr::Demon_Blade_spr,
     .armour = 5, .Level = 4, .faction = Factions::demons},
    {.object = Obj::orc, .behaviour = Behaviour::melee, .held_item = Spr::Spiked_Club_spr,
     .armour = 8, .Level = 8, .faction = Factions::orcish},
    {.object = Obj::archdemon, .behaviour = Behaviour::melee, .held_item = Spr::Heavy_Sword_spr,
     .armour = 10, .Level = 10, .faction = Factions::demons},
    {.object = Obj::thief, .behaviour = Behaviour::rogue, .held_item = Spr::Dagger_spr,
     .armour = 1, .Level = 1, .faction = Factions::thieves, .Floor = {1, 7}, .cutpurse = true},
    {.object = Obj::poacher, .behaviour = Behaviour::ranged, .held_item = Spr::Sturdy_Bow_spr,
     .armour = 0.85, .Level = 2, .faction = Factions::thieves, .Floor = {3, 10}, .cutpurse = true},
    {.object = Obj::bandit, .behaviour = Behaviour::adv1_melee, .held_item = Spr::Old_Shortsword_spr,
     .armour = 1.65, .Level = 3, .faction = Factions::thieves, .Floor = {6, 10}},
    {.object = Obj::imp, .behaviour = Behaviour::spell, .held_item = Spr::Book_Of_Fire_spr,
     .armour = 0.5, .Level = 2, .faction = Factions::demons, .Sparsity = 0.05},
    {.object = Obj::wight, .behaviour = Behaviour::death_arrow, .held_item = Spr::Unholy_Bow_spr,
     .armour = 4, .Level = 5, .faction = Factions::undead, .Extra_Weapon = Spr::Dagger_spr},
    {.object = Obj::Sock_The_Rock, .behaviour = Behaviour::melee, .held_item = Spr::Spiked_Club_spr,
     .armour = 50, .Level = 20, .faction = Factions::neutral, .fireproof = true, .Speed = 0.5},
    {.object = Obj::lich, .behaviour = Behaviour::spell, .held_item = Spr::Book_Of_Magic_Bolts_spr,
     .armour = 1, .Level = 2, .faction = Factions::undead, .aura = true},
    {.object = Obj::lava_slime, .behaviour = Behaviour::spell, .held_item = Spr::Book_Of_Fire_spr,
     .armour = 1, .Level = 2, .faction = Factions::neutral, .fireproof = true},
};

// Entered after the enemies, so an object in both tables would keep its enemy row. The designated
// fields have to follow the order in which entity_template declares them, or the row doesn't
// compile.
constexpr entity_template DE_npcs[] = {
    {.object = Obj::guildmaster, .behaviour = Behaviour::melee, .held_item = Spr::Dagger_spr,
     .armour = 10, .Level = 10, .faction = Factions::neutral},
    {.object = Obj::wanderer, .behaviour = Behaviour::melee, .held_item = Spr::Spiked_Club_spr,
     .armour = 2, .Level = 2, .faction = Factions::neutral},
    {.object = Obj::shadow_copy, .behaviour = Behaviour::copy,
     .armour = 1, .Level = 1, .faction = Factions::neutral, .Shadow = true},
};
// clang-format on

}  // namespace

// Level, Floor, Sparsity, Shadow, Extra_Weapon and Speed aren't carried over, so code that needs
// them has to read the template itself.
Stats entity_template::stats() const {
  Stats made{.held_item = held_item, .faction = faction, .behaviour = behaviour};
  made[Stat::armour] = armour;
  // Being a demon is enough to be fireproof: the imp's row leaves the flag false, yet its faction
  // makes this 0. A skeleton gets 1, and the lava slime gets 0 through its own flag.
  made[Stat::flammable] = !fireproof && faction != Factions::demons;
  made[Stat::cutpurse] = cutpurse;
  made[Stat::aura] = aura;
  return made;
}

entity_template& add_entity(EntityMap& templates, const entity_template& entry) {
  // try_emplace leaves an existing template alone, so the result may differ from `entry`. The
  // reference stays valid while other kinds are added, as a std::map doesn't move its elements.
  return templates.try_emplace(entry.object, entry).first->second;
}

// The pointer leads into the map and lasts until that kind's entry is erased.
const entity_template* find_template(const EntityMap& templates, rt::ObjectId object) {
  const auto found = templates.find(object);
  return found == templates.end() ? nullptr : &found->second;
}

EntityMap SSDefine_Entity_Map() {
  EntityMap templates;
  for (const entity_template& enemy : DE_enemies) add_entity(templates, enemy);
  for (const entity_template& npc : DE_npcs) add_entity(templates, npc);
  return templates;
}

}  // namespace mv
