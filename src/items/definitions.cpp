/*
 * Builds the game's content and the lists derived from its items. SSDefine_Item_Map runs each
 * family function over one fresh map, and Define_SSDefine installs the result as one step in a
 * fixed order. Food_Reset and Drop_Lists_Init only read a finished item map, so they have to run
 * after it is filled.
 */
#include "items/definitions.h"

#include "core/objects.h"
#include "items/content/families.h"
#include "items/templates.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr void (*item_families[])(ItemMap&) = {
    DI_vials,  DI_staves,    DI_spellbooks,   DI_scrolls, DI_ammo,           DI_ranged,
    DI_melee,  DI_materials, DI_ingrediants,  DI_food,    DI_grappling_hook, DI_keys,
    DI_whips,  DI_boomerang, DI_book_bundles, DI_shoes,   DI_armour,         DI_helmet,
    DI_amulet, DI_ring,      DI_shield,
};

struct ContentStep {
  std::string_view name;
  void (*build)() = nullptr;  ///< none for a table that is compiled in
};

}  // namespace

ItemMap SSDefine_Item_Map() {
  ItemMap items;
  for (const auto define : item_families) define(items);
  return items;
}

void define_craft_item(item_record& record, const Recipe& recipe) {
  record.recipe = recipe;
  record.known = true;
}

void Define_SSDefine(void (*SSDefine_Playermaps)()) {
  const ContentStep steps[] = {
      {"SSDefine_Enchantments"},
      {"SSDefine_Level_Map"},
      {"SSDefine_Room_Map"},
      {"SSDefine_Item_Map", [] { item_map() = SSDefine_Item_Map(); }},
      {"SSDefine_Playermaps", SSDefine_Playermaps},
      {"SSDefine_Entity_Map", [] { Entity_Map() = SSDefine_Entity_Map(); }},
  };
  for (const auto& [name, build] : steps) {
    rt::debug_output(name);
    if (build != nullptr) build();
  }
}

void Food_Reset(FoodLists& foods, const ItemMap& items) {
  // Empties both lists first, so that a repeated call does not list each food twice.
  foods = {};
  for (const auto& [key, record] : items) {
    if (record.type != ItemType::food) continue;
    (record.food_class == Obj::hot_food_class ? foods.breakfast : foods.ordinary).push_back(key);
  }
}

DropList Drop_Lists_Init(const ItemMap& items) {
  DropList lists;
  for (const auto& [key, record] : items) {
    // Checks both ends before indexing: floors 0 to 15 are filed under their own number, and a
    // record with any other value is left out.
    if (record.floor >= 0 && record.floor < std::ssize(lists)) lists[record.floor].push_back(key);
  }
  return lists;
}

}  // namespace mv
