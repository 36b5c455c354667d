#pragma once

#include "items/item_key.h"

namespace mv {

/// Reads a scroll, opens a bundle of books, or drops every unit of anything else. Does nothing
/// unless the bag holds the item.
void Use_Itembox(ItemKey key);

}  // namespace mv
