#pragma once

#include "items/item_key.h"

namespace mv {

class entity;

/// What a scroll does when it is read.
void cast_scroll(Scroll kind, entity& reader);

}  // namespace mv
