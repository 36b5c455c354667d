#pragma once

// What play does to the player's inventory, with all that must follow from it.

#include "items/inventory.h"

namespace mv {

class Actor;

/// The full refresh after any change: enchantments, bonuses, what is held, icons and copies.
void Define_Equipment();
/// Puts the chosen hotbar item and the worn shield into the player's hands.
void Define_Onhand();

/// Stows a stack without a word. False, with nothing changed, when there is no room.
bool secret_pick_up_item(const ItemStack& stack);
/// Swaps an item into its worn cell. False when it is not a thing to wear.
bool Equip(const Actor& user, ItemKey key);
/// Breaks off the travel stone's channel, if one is running.
void Interrupt_Havenstone();

/// Opens the inventory screen, or closes it if it is open.
void open_inventory();
/// Does nothing when it is closed already.
void close_inventory();

}  // namespace mv
