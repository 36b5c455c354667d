/*
 * Registers the weapon classes with the runtime's object types, in groups of related kinds. The
 * weapon classes that carry an `object` id belong in these lists, abstract-looking bases such as
 * arrow_basic included. Bomb has no id of its own, so its two kinds, fall_bomb and ground_bomb,
 * are bound in its place.
 */
#include "actors/weapons/bind.h"

#include "actors/weapons/arrows.h"
#include "actors/weapons/bombs.h"
#include "actors/weapons/boomerang.h"
#include "actors/weapons/bow.h"
#include "actors/weapons/carriers.h"
#include "actors/weapons/charms.h"
#include "actors/weapons/fire_bolts.h"
#include "actors/weapons/impailer.h"
#include "actors/weapons/missile_bolts.h"
#include "actors/weapons/swing.h"
#include "actors/weapons/vials.h"
#include "runtime/world/object_types.h"

namespace mv {

void bind_weapons(rt::ObjectTypes& types) {
  types.bind<striker_basic, clashing_weapon_basic, melee_weapon_basic, boomerang_basic>();
  types.bind<bow_basic, death_bow, arrow_basic, arrow, death_arrow_arrow, arrow_shake>();
  types.bind<potion_projectile_basic, poison_basic, deadly_poison, fall_bomb, ground_bomb>();
  types.bind<impailer, whip_basic, whip, trap_weapon_basic>();
  types.bind<magic_bolt_basic, magic_bolt, confusion_bolt, dissolve_bolt, possession_bolt>();
  types.bind<shock_bolt, arc_shock, fire_bolt, fire_wall_bolt, fire_wall>();
  types.bind<smoke_bolt, sight_blocker, blink_bolt, butterbomb, destinypather>();
}

}  // namespace mv
