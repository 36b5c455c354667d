/*
 * Defines the goods that are neither worn nor wielded: food, ingredients, metals, other materials
 * and the door key. Each DI_ function passes its constant rows on to be added, and small helpers
 * set the few extra fields that a kind needs. Metals refer to one another and to materials by key
 * alone, so no row needs another to be in the map yet. Food_Reset later reads the type and pickup
 * class set here to build the food lists.
 */
#include "core/objects.h"
#include "items/content/families.h"

namespace mv {
namespace {

struct Food {
  ItemKey key;
  std::string_view tooltip;
  double heal;
  // Decides the food list: Food_Reset files a food under breakfast only if this is hot_food_class,
  // as for the bacon, pancakes and fried egg. The default and food_class both end up under
  // ordinary.
  rt::ObjectId pickup = Obj::cooked_food_class;
};

struct Ingredient {
  ItemKey key;
  std::string_view tooltip;
  // Unlike food and materials, an ingredient can be rolled as treasure unless its row says 0, as
  // the screaming root's does.
  int chance = 1;
  bool stackable = true;
};

struct Material {
  ItemKey key;
  std::string_view tooltip;
};

struct Metal {
  ItemKey key;
  std::string_view tooltip;
  // This key and the next stay empty for a metal that smelts into nothing further, such as the
  // soul ingot.
  ItemKey additive{};
  ItemKey smelts_into{};
};

// clang-format off
constexpr Food foods[] = {
    {.key = Spr::Baked_Potato_spr, .tooltip = "A buttery potato.", .heal = 3},
    {.key = Spr::Udon_Bowl_spr, .tooltip = "Hot bowl of thick udon noodles.", .heal = 4},
    {.key = Spr::Bread_spr, .tooltip = "It's not moldy!", .heal = 2, .pickup = Obj::food_class},
    {.key = Spr::Unicorn_Haunch_spr, .tooltip = "Angels cry with every bite.", .heal = 10},
    {.key = Spr::Roast_Chicken_spr, .tooltip = "Exceedingly delicious.", .heal = 4},
    {.key = Spr::Burger_spr, .tooltip = "Mmm... burger.", .heal = 3},
    {.key = Spr::Mutton_Muffin_spr, .tooltip = "Mutfin?", .heal = 2},
    {.key = Spr::Meat_Haunch_spr, .tooltip = "Haunch of some animal", .heal = 3},
    {.key = Spr::Muffin_spr, .tooltip = "A warm muffin.", .heal = 1},
    {.key = Spr::Canned_Fish_spr, .tooltip = "Just a cold peel-off can of fish.", .heal = 1,
     .pickup = Obj::food_class},
    {.key = Spr::Pork_Chop_spr, .tooltip = "Tender pork mmmmm...", .heal = 1},
    {.key = Spr::Salmon_spr, .tooltip = "Tasty salmon.", .heal = 1},
    {.key = Spr::Bacon_spr, .tooltip = "It's bacon, it's really bacon.", .heal = 1,
     .pickup = Obj::hot_food_class},
    {.key = Spr::Pancakes_spr, .tooltip = "Warm, buttery goodness.", .heal = 3,
     .pickup = Obj::hot_food_class},
    {.key = Spr::Fried_Egg_spr, .tooltip = "Part of a complete breakfast.", .heal = 1,
     .pickup = Obj::hot_food_class},
};

constexpr Ingredient ingredients[] = {
    {.key = Spr::Cave_Mushroom_spr, .tooltip = "A luminescent cave mushroom."},
    {.key = Spr::Madness_Moss_spr, .tooltip = "It seeps with madness."},
    {.key = Spr::Divine_Flower_spr, .tooltip = "A divinely infused flower."},
    {.key = Spr::Nightshade_spr, .tooltip = "Deadly and practical."},
    {.key = Spr::Rose_spr, .tooltip = "A simple yet beautiful rose."},
    {.key = Spr::Eyeball_spr, .tooltip = "It peers deep into your soul."},
    {.key = Spr::Screaming_Root_spr, .tooltip = "SHUT UP!", .chance = 0},
    {.key = Spr::Magic_Dust_spr, .tooltip = "Shiny magicalness."},
    {.key = Spr::Cheese_spr, .tooltip = "FORMAGGIO!!!"},
    {.key = Spr::Worms_spr, .tooltip = "They all wiggly."},
    {.key = Spr::Acid_spr, .tooltip = "IT BURNNNSS!!!", .stackable = false},
};

constexpr Ingredient door_key = {.key = Item::key, .tooltip = "An old rusty key.", .chance = 10};

// The first two rows form a chain: iron with coal gives steel, and steel with ancient bones gives
// the soul ingot, where it ends. Star metal stands outside it.
constexpr Metal metals[] = {
    {.key = Spr::Iron_Ingot_spr, .tooltip = "An unnecessarily polished iron ingot.",
     .additive = Spr::Coal_spr, .smelts_into = Spr::Steel_Ingot_spr},
    {.key = Spr::Steel_Ingot_spr, .tooltip = "A pure steel ingot.",
     .additive = Spr::Ancient_Bones_spr, .smelts_into = Spr::Soul_Ingot_spr},
    {.key = Spr::Star_Metal_Ingot_spr, .tooltip = "A mysterious and powerful metal."},
    {.key = Spr::Soul_Ingot_spr, .tooltip = "A stupidly powerful ingot containing a soul."},
};

constexpr Material materials[] = {
    {.key = Spr::Leather_spr, .tooltip = "A taut piece of leather."},
    {.key = Spr::Branch_spr, .tooltip = "It's a branch."},
    {.key = Spr::Coal_spr, .tooltip = "A dry lump of coal."},
    {.key = Spr::Ancient_Bones_spr, .tooltip = "A pile of ancient bones...gross."},
};
// clang-format on

void define_food(ItemMap& items, const Food& row) {
  item_record& record = add_item(items, row.key, ItemType::food, row.tooltip, never_rolled);
  record.heal = row.heal;
  record.food_class = row.pickup;
}

// Serves the door key as well, hence the type parameter. Each record is marked known from the
// start, and the row decides whether it stacks: acid does not, while the key does by default.
void add_ingrediant(ItemMap& items, ItemType type, const Ingredient& row) {
  item_record& record = add_item(items, row.key, type, row.tooltip, row.chance);
  record.stackable = row.stackable;
  record.known = true;
}

// Empty keys are copied as they are, so code that reads additive has to allow for a metal without
// one.
void define_smelted_item(ItemMap& items, const Metal& row) {
  item_record& record = add_item(items, row.key, ItemType::metal, row.tooltip, never_rolled);
  record.additive = row.additive;
  record.additive_smelt = row.smelts_into;
}

}  // namespace

void DI_food(ItemMap& items) {
  for (const Food& row : foods) define_food(items, row);
}

void DI_ingrediants(ItemMap& items) {
  for (const Ingredient& row : ingredients) add_ingrediant(items, ItemType::ingrediant, row);
}

void DI_materials(ItemMap& items) {
  for (const Metal& row : metals) define_smelted_item(items, row);
  for (const Material& row : materials) {
    // Plain materials need nothing beyond what add_item sets, so the returned record is not used.
    add_item(items, row.key, ItemType::material, row.tooltip, never_rolled);
  }
}

void DI_keys(ItemMap& items) { add_ingrediant(items, ItemType::key, door_key); }

}  // namespace mv
