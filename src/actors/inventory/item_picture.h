#pragma once

#include "core/basics.h"
#include "items/item_key.h"
#include "runtime/graphics/style.h"

namespace mv {

/// The sprite that shows an item. All scrolls share one, and so do all potions.
rt::SpriteId item_icon(ItemKey key);
/// Whether its sprite's origin is a hilt. Such an item is shown slanting.
bool is_held_by_its_end(ItemKey key);

/// Draws an item in its look: grey, if a scroll is waiting for an item and cannot serve this one.
/// Draws nothing for no item.
void draw_item(ItemKey key, Vec2 at, const rt::Look& look);

}  // namespace mv
