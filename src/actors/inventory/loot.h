#pragma once

#include "items/treasure.h"
#include "runtime/world/instance.h"

namespace mv {

class entity;

/// Lets out what a chest, a tombstone or a dying creature carries. Only a creature gives up gold,
/// and it spills its whole purse with it.
void Open_Chest(rt::Instance& holder, const Carry& carry);

// A roll for one more find on a creature that dies in view. Its luck shortens the odds.
void undead_treasure(const entity& dying);
void demon_treasure(const entity& dying);
void humanoid_treasure(const entity& dying);

/// A poison vial, one time in seven.
ItemKey grass_drop();

}  // namespace mv
