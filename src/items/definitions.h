#pragma once

#include <array>
#include <vector>

#include "items/item_map.h"

namespace mv {

/// The definitions of all items.
ItemMap SSDefine_Item_Map();

/// Gives a record its recipe. The anvil offers it once it is marked `craftable` too.
void define_craft_item(item_record& record, const Recipe& recipe);

/// Builds the running game's content, naming each step in the debug output. The class templates
/// need the items and belong to a later folder, so start-up passes their builder in.
void Define_SSDefine(void (*SSDefine_Playermaps)());

struct FoodLists {
  std::vector<ItemKey> ordinary;
  std::vector<ItemKey> breakfast;
};
inline FoodLists& Food_List() { return run_state<FoodLists>(); }

void Food_Reset(FoodLists& foods, const ItemMap& items);
/// Lists the running game's foods; after `Define_SSDefine`.
inline void Food_Init() { Food_Reset(Food_List(), item_map()); }

/// Item keys by their floor hint.
using DropList = std::array<std::vector<ItemKey>, 16>;
DropList Drop_Lists_Init(const ItemMap& items);

}  // namespace mv
