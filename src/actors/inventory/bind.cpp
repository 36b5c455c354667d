/*
 * Registers the classes for floor items and coins with the runtime's object types, one call for
 * each family.
 */
#include "actors/inventory/bind.h"

#include "actors/objects/coins.h"
#include "actors/objects/floor_items.h"
#include "runtime/world/object_types.h"

namespace mv {

void bind_loot(rt::ObjectTypes& types) {
  types.bind<item_basic, dropped_item, food_class, hot_food_class, cooked_food_class>();
  types.bind<currency_basic, gold_coin, silver_coin, bronze_coin>();
}

}  // namespace mv
