#pragma once

#include <map>

#include "core/progress.h"
#include "items/item_key.h"

namespace mv {

/// A complete character record for each class. They never change after start-up.
struct ClassTemplates {
  std::map<CharacterClass, rt::Map> Playermaps;
};
inline ClassTemplates& class_templates() { return run_state<ClassTemplates>(); }

/// Builds the class templates. Needs the items, and leaves the bag empty.
void SSDefine_Playermaps();
/// A new character of that class.
rt::Map Player_Map(CharacterClass type);

/// An identified unique copy; no item for no item.
ItemKey create_known_item(ItemKey definition);

}  // namespace mv
