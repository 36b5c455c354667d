#pragma once

// Special moves that no item is bound to.

#include "core/basics.h"
#include "items/item_key.h"

namespace mv {

class Actor;

/// Throws the sword in the first hotbar cell at the nearest enemy, as an `impailer`.
void SKM_Impail(Actor& user);
/// The player thrusts with a striker of the given type. Its melee damage adds to the thrust and
/// shortens the `delay` frames of recovery.
void poke_melee(Actor& user, double aim, rt::ObjectId weapon, int delay);
/// Throws a vial of the given type from where the user stands. The player's costs a unit, which
/// only a player holding fire may spend.
void toss_potion(Actor& user, double aim, ItemKey key, rt::ObjectId vial);
/// Spends one unit of the item to put an instance down at the user's feet.
void drop_item(const Actor& user, ItemKey key, rt::ObjectId made);
/// Puts one unit of the player's down a step along the aim, while the player holds fire.
void toss_item(const Actor& user, double aim, ItemKey key);

}  // namespace mv
