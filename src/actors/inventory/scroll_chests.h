#pragma once

#include <vector>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

class treasure_chest_basic;

struct ScrollChests {
  /// In the order that they were made. One opened on an earlier visit keeps its place.
  std::vector<Handle<treasure_chest_basic>> treasure_chest_list;
};
inline auto& treasure_chest_list() { return floor_state<ScrollChests>().treasure_chest_list; }

/// The load stage that hides the scrolls due on this floor, each in the same chest on every visit.
void Plant_Determinants();

}  // namespace mv
