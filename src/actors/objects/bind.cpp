/*
 * Registers the classes of lights, doors, props, hazards and plants in the runtime's type table,
 * so that an object id leads to its class. A class carries its id in a static `object`, as barrel
 * does, and its full definition has to be included here to be bound.
 */
#include "actors/objects/bind.h"

#include "actors/objects/chests.h"
#include "actors/objects/door.h"
#include "actors/objects/fixtures.h"
#include "actors/objects/grapple_bug.h"
#include "actors/objects/lava.h"
#include "actors/objects/pit.h"
#include "actors/objects/plants.h"
#include "actors/objects/room_cover.h"
#include "actors/objects/scenery.h"
#include "actors/objects/stairs.h"
#include "actors/objects/traps.h"
#include "actors/objects/water.h"
#include "effects/apparitions.h"
#include "effects/lights.h"
#include "runtime/world/object_types.h"

namespace mv {

void bind_fixtures(rt::ObjectTypes& types) {
  types.bind<glow_basic, glow_color_basic, lantern_tentacle, candles, flame>();
  types.bind<invisible_light, nonactive_invisible_light>();
  types.bind<soul_escape, blood_splash, psionic_draw_basic, psionic_sphere, psionic_test>();
  types.bind<door, locked_door, hid_wall, ascend, decend, ladder, portal, pit, water>();
  // Chest kinds such as Obj::food_chest have no class of their own here: treasure_chest_basic
  // finds its kind by object_index().
  types.bind<breakable_basic, treasure_chest_basic, barrel, red_barrel, tombstone, statue_v1>();
  // The remains are bound beside the props that spawn them: barricade leaves broken_barricade, and
  // anvil leaves anvil_break.
  types.bind<barricade, broken_barricade, anvil, anvil_break>();
  types.bind<flammable_class, fire_spread, grass, cave_grass, blood_weed>();
  types.bind<cave_shroom, cave_moss, butterfly>();
  types.bind<spikey, spikey_bounce, solid_block, trap, bear_trap, grapple_bug>();
  types.bind<lava, embers, lava_spatter>();
  types.bind<rug, advent_table, rock, campfire, tree, pillar, boulder, rubble, self_destruct>();
  types.bind<hidden_room_controller, guild_room_controller, Tutorial_Book, wall>();
  types.bind<magic_core_basic, magic_core, TR_sphere, magic_Barrier>();
}

}  // namespace mv
