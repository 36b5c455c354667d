#pragma once

#include <gtest/gtest.h>

#include "baked_options.h"
#include "items/definitions.h"
#include "runtime/runtime.h"

namespace mv {

/// A game with its item definitions and nothing else.
class WithItems : public testing::Test {
 protected:
  WithItems() {
    items = SSDefine_Item_Map();
    Food_Init();
  }

  /// A unique copy that bears an enchantment or curse.
  ItemKey charmed(ItemKey definition, std::string_view enchantment, bool known = true) {
    const ItemKey key = create_item(definition);
    items.at(key).enchantment = enchantment;
    items.at(key).known = known;
    return key;
  }

  rt::Runtime runtime{rt::test::baked_options()};
  Game game;
  ItemMap& items = item_map();
};

}  // namespace mv
