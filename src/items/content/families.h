#pragma once

// Each of these adds one family of definitions.

#include "items/item_map.h"

namespace mv {

void DI_melee(ItemMap& items);
void DI_whips(ItemMap& items);
void DI_ranged(ItemMap& items);
void DI_boomerang(ItemMap& items);
void DI_grappling_hook(ItemMap& items);
void DI_ammo(ItemMap& items);
void DI_vials(ItemMap& items);

void DI_spellbooks(ItemMap& items);
void DI_staves(ItemMap& items);
void DI_book_bundles(ItemMap& items);
void DI_scrolls(ItemMap& items);

void DI_helmet(ItemMap& items);
void DI_amulet(ItemMap& items);
void DI_armour(ItemMap& items);
void DI_shield(ItemMap& items);
void DI_shoes(ItemMap& items);
void DI_ring(ItemMap& items);

void DI_food(ItemMap& items);
void DI_ingrediants(ItemMap& items);
void DI_materials(ItemMap& items);
void DI_keys(ItemMap& items);

inline constexpr int never_rolled = 0;  ///< a treasure chance

/// Adds a weapon or spell book from a table's row; treasure rolls make unique copies of it.
template <class Row>
item_record& add_weapon(ItemMap& items, ItemType type, const Row& row) {
  item_record& record = add_item(items, row.key, type, row.tooltip, row.chance);
  record.upgradeable = true;
  record.is_weapon = true;
  return record;
}

/// Copies what a hit does, and how soon the next may follow, from a table's row.
template <class Row>
void define_hit(item_record& record, const Row& row) {
  record.damage = row.damage;
  record.knockback = row.knockback;
  record.cooldown = row.cooldown;
  record.stun = row.stun;
}

}  // namespace mv
