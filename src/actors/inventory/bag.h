#pragma once

// What play does to the player's inventory, with all that must follow from it.

#include "items/inventory.h"

namespace mv {

class Actor;
struct MoveResult;

/// The full refresh after any change: enchantments, bonuses, what is held, icons and the screen.
/// It does nothing while there is no player.
void Define_Equipment();
/// Puts the chosen hotbar item and the worn shield into the player's hands.
void Define_Onhand();

/// Shows what a move did, drops what it spilled at the player's feet and runs the full refresh.
void settle(const MoveResult& move);
/// The same for a move made with the pointer, which is felt too.
void settle_by_hand(const MoveResult& move);

/// Stows a stack without a word. False, with nothing changed, when there is no room.
bool secret_pick_up_item(const ItemStack& stack);
inline bool pick_up_item(const ItemStack& stack) { return secret_pick_up_item(stack); }
/// Swaps an item into its worn cell, if the user is the player. False when it is nothing to wear.
bool Equip(const Actor& user, ItemKey key);
/// Breaks off the travel stone's channel, if one is running.
void Interrupt_Havenstone();

/// Opens the inventory screen, or closes it if it is open.
void open_inventory();
/// The one way to close it. Does nothing when it is closed already.
void close_inventory();

}  // namespace mv
