#pragma once

#include "items/treasure.h"
#include "runtime/world/instance.h"

namespace mv {

class entity;

/// Lets out what a chest, a tombstone or a dying creature carries. A creature spills its purse too.
void Open_Chest(rt::Instance& holder, const Carry& carry);
void undead_treasure(entity& dying);

}  // namespace mv
