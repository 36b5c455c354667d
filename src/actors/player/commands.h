#pragma once

// Every control but walking: aiming, using items, the hotbar and the inventory button.

#include "items/item_key.h"

namespace mv {

class player;

/// Serves the mouse too.
void Touchscreen_Input(player& self);
void Gamepad_Input(player& self);

/// The item in a hotbar column, 1 to 4.
ItemKey hotbar_item(int column);
/// Selects a hotbar column, if it holds something.
void offhand_press(int column);

}  // namespace mv
