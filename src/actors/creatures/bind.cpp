/*
 * Hands each creature class to the runtime's type table through one call of bind per group, from
 * the plain creatures and the undead to the townsfolk and ghosts. The classes are template
 * arguments, so their headers must be included in full.
 */
#include "actors/creatures/bind.h"

#include "actors/creatures/enemies.h"
#include "actors/creatures/fallen_hero.h"
#include "actors/creatures/ghast.h"
#include "actors/creatures/offscreen.h"
#include "actors/creatures/shadow_copy.h"
#include "actors/creatures/townsfolk.h"
#include "runtime/world/object_types.h"

namespace mv {

void bind_creatures(rt::ObjectTypes& types) {
  types.bind<entity, enemy_basic, shadow_copy, trickster, lava_slime, Sock_The_Rock>();
  types.bind<undead_basic, wight, skeleton, revenant, wraith, lich>();
  types.bind<demonic_basic, imp, archdemon, demon, brute, fiend, gremlin>();
  types.bind<humanoid_basic, thief, poacher, bandit, orc, high_knight, Tobbin, Wexley>();
  types.bind<wandering_npc_basic, wanderer, staring_npc_basic, guildmaster, king, bounty_hunter>();
  types.bind<ghast, Event_Basic, Fallen_Hero, blanket>();
}

}  // namespace mv
