#pragma once

// From a held item and an aim to an attack in the world.

#include "core/basics.h"
#include "items/item_key.h"

namespace mv {

class Actor;

/// Uses an item toward `aim`, if the user is ready: attacks with it, wears it or throws it. The
/// user's shadow copies join in with their own.
void use_slot(Actor& user, double aim, ItemKey key);

/// Throws one unit onto the floor. The player and its copies take that from the inventory.
void throw_item(Actor& user, double aim, ItemKey key);

}  // namespace mv
