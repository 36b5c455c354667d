/*
 * Moves the player's items into the thieves' loot and back, and has settle bring the screen up to
 * date after each move.
 */
#include "actors/inventory/theft.h"

#include "actors/inventory/bag.h"
#include "core/sound.h"
#include "items/moves.h"
#include "items/theft.h"

namespace mv {

void Steal_Inventory() {
  constexpr double priority = 50;
  take_loot(thieves_loot(), Inventory(), item_map());
  settle({.look_changed = true});
  Saudio_play_sound(Snd::inventory_open_snd, priority);
}

void Unsteal_Inventory() {
  if (thieves_loot().stolen_stuff.empty()) return;
  // Whatever return_loot spills is handed to settle.
  settle({.look_changed = true, .spilled = return_loot(thieves_loot(), Inventory(), item_map())});
}

}  // namespace mv
