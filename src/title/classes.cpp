/*
 * Describes the playable classes and builds a complete record for each. For every sheet in turn,
 * add_player_map() writes looks and base stats and dresses the live bag, the bonuses are added,
 * fill_hotbar() lays out the kit, and generate_inventory_and_stuff() moves the bag into the
 * record. The live bag serves as the workbench, so building the templates during a run would
 * destroy what the character carries. A new character is a copy of its template.
 */
#include "title/classes.h"

#include <span>

#include "core/containers.h"
#include "title/character_record.h"
#include "title/record_fields.h"
#include "title/storable.h"

namespace mv {
namespace {

using rt::rgb;

struct ClassLook {
  int height = 0;  ///< how far hair and hat are lowered
  rt::SpriteId head;
  rt::SpriteId body;
  rt::SpriteId hair = Spr::short_hair_spr;
  Colour hands;
  Colour feet;
};

// An empty key leaves the slot without an item, as with the warrior's helmet. No sheet names other
// shoes, so the default goes to each class.
struct Outfit {
  ItemKey helmet{};
  ItemKey armour{};
  ItemKey shoes = Spr::Comfy_Shoes_spr;
};

struct Bonus {
  Stat stat;
  double amount;
};

// The sheets below name these fields in designated initialisers, which C++ accepts only in the
// order of declaration.
struct ClassSheet {
  CharacterClass type;
  std::string_view description;
  ClassLook look;
  Outfit outfit;
  std::vector<Bonus> bonuses;
  /// The hotbar from its first column. An entry without a count is a known copy.
  std::vector<ItemStack> kit;
  ItemKey shown_on_title{};
};

// Copied from the default stats before the bonuses are added, so the archer's 0.1 comes on top of
// the usual speed.
constexpr Stat stats_with_a_base[] = {Stat::armour, Stat::magic_proficiency, Stat::speed};

std::vector<ClassSheet> class_sheets() {
  // clang-format off
  return {
      {.type = CharacterClass::warrior,
       .description = "Warriors bear exceptional skill with#close combat weapons but require a#"
                      "bit more food to heal deeper wounds.",
       .look = {.head = Spr::warrior_head_spr, .body = Spr::warrior_body_spr,
                .hands = rgb(235, 170, 120), .feet = rgb(255, 207, 179)},
       .outfit = {.armour = Spr::Green_Tunic_spr},
       .bonuses = {{Stat::armour, 0.5}, {Stat::melee_speed, 3}, {Stat::melee_damage, 5},
                   {Stat::metabolism, -1}},
       .kit = {{Spr::Old_Shortsword_spr}}},

      {.type = CharacterClass::warlock,
       .description = "Exceptional manipulator#of the arcane arts however,#"
                      "is susceptible to insanity.",
       .look = {.height = 1, .head = Spr::warlock_head_spr, .body = Spr::warlock_body_spr,
                .hands = rgb(240, 220, 200), .feet = rgb(255, 241, 229)},
       .outfit = {.helmet = Spr::Wizard_Hat_spr, .armour = Spr::Magic_Robes_spr},
       .bonuses = {{Stat::magic_power, 5}, {Stat::sanity_resist, 0.002},
                   {Stat::magic_proficiency, 0.1}, {Stat::knowledge, 1}},
       .kit = {{Spr::Magic_Staff_spr}, {Spr::Book_Of_Fire_spr}, {Spr::Book_Of_Butterflies_spr}}},

      {.type = CharacterClass::archer,
       .description = "Adept with ranged weapons, they# can heal more with less food but#"
                      "possess far weaker magical skills.",
       .look = {.head = Spr::archer_head_spr, .body = Spr::archer_body_spr,
                .hands = rgb(185, 120, 80), .feet = rgb(218, 171, 141)},
       .outfit = {.helmet = Spr::Feathered_Hat_spr, .armour = Spr::Hide_Armour_spr},
       .bonuses = {{Stat::magic_power, -5}, {Stat::speed, 0.1}, {Stat::magic_proficiency, -0.75},
                   {Stat::metabolism, 1}, {Stat::ranged_accuracy, 5}, {Stat::ranged_speed, 2}},
       .kit = {{Spr::Sturdy_Bow_spr}, {Item::arrows, 100}, {Spr::Dagger_spr}}},

      {.type = CharacterClass::treasure_hunter,
       .description = "Jacks of all trades but a bit#fragile, they also find more#"
                      "items throughout the dungeons.",
       .look = {.head = Spr::treasure_hunter_head_spr, .body = Spr::treasure_hunter_body_spr,
                .hair = Spr::ponytail_hair_spr,
                .hands = rgb(210, 180, 160), .feet = rgb(235, 211, 197)},
       .outfit = {.helmet = Spr::Feathered_Hat_spr, .armour = Spr::Hide_Armour_spr},
       .bonuses = {{Stat::magic_power, -3}, {Stat::mana_regen, 0.03},
                   {Stat::magic_proficiency, 0.1}, {Stat::magic_speed, 0.5},
                   {Stat::ranged_accuracy, 1}, {Stat::ranged_speed, 1}, {Stat::melee_damage, 1},
                   {Stat::knowledge, 1}, {Stat::intelligence, -0.25}},
       .kit = {{Spr::Whip_spr}, {Spr::Throwing_Stone_spr, 10}}},

      {.type = CharacterClass::bard,
       .description = "A keeper of songs and legends, the bards learn quickly and possess calm "
                      "minds.",
       .look = {.head = Spr::bard_head_spr, .body = Spr::bard_body_spr,
                .hands = rgb(72, 41, 23), .feet = rgb(97, 67, 48)},
       .outfit = {.helmet = Spr::Bard_Hat_spr, .armour = Spr::Blue_Tunic_spr},
       .bonuses = {{Stat::faith, 5}, {Stat::luck, -1}, {Stat::sanity_resist, 0.002},
                   {Stat::intelligence, 0.25}},
       .kit = {{Scroll::sacred_knowledge, 1}},
       .shown_on_title = Scroll::sacred_knowledge},
  };
  // clang-format on
}

/// The class's template. Making it also puts its outfit on.
rt::Map& add_player_map(CharacterClass type, const ClassLook& look, const Outfit& outfit) {
  // A class that already has a template is handed back untouched, and the bag is not dressed.
  // std::map keeps its entries in place, so the reference stays good while other classes are
  // added.
  const auto [entry, is_new] = class_templates().Playermaps.try_emplace(type);
  rt::Map& record = entry->second;
  if (!is_new) return record;

  record = {{Field::name, Character{}.playername},
            {Field::save_created, false},
            {Field::type, static_cast<int>(type)},
            {Field::height, look.height},
            {Field::head, rt::number_of(look.head)},
            {Field::body, rt::number_of(look.body)},
            {Field::hair, rt::number_of(look.hair)},
            {Field::hands, look.hands.bgr},
            {Field::feet, look.feet.bgr}};
  for (const Stat stat : stats_with_a_base) record[static_cast<int>(stat)] = Stats{}[stat];

  Inventory()[Bag::helmet].stack.key = create_known_item(outfit.helmet);
  Inventory()[Bag::armour].stack.key = create_known_item(outfit.armour);
  Inventory()[Bag::shoes].stack.key = create_known_item(outfit.shoes);
  return record;
}

void fill_hotbar(std::span<const ItemStack> kit) {
  for (int column = Bag::first_hotbar_column; ItemStack stack : kit) {
    // For the archer this gives a known bow in the first column, 100 arrows as they stand in the
    // second and a known dagger in the third. The loop takes each stack by value because its key
    // may be replaced.
    if (stack.count == 0) stack.key = create_known_item(stack.key);
    Inventory()[Bag::hotbar(column++)].stack = stack;
  }
}

/// Moves the bag into the template, so that its copies exist nowhere else until a run begins.
void generate_inventory_and_stuff(rt::Map& record) {
  un_ghost_inventory(Inventory());
  // The template takes these values as they stand in the live game at this moment, and
  // map_load_game() later reads them back.
  save_run_values(record);
  store_inventory(record, Inventory(), item_map());
  map_readable_sprites(record);
  // Must follow store_inventory(). Without the wipe the next class would inherit what it does not
  // overwrite: the treasure hunter fills two columns and would keep the archer's dagger in the
  // third.
  Inventory_Wipe(Inventory());
  Item_Map_Cleaner();
}

}  // namespace

void SSDefine_Playermaps() {
  class_templates() = {};
  // The first class needs an empty bag too, and the wipe that ends each turn of the loop only
  // serves those after it.
  Inventory_Wipe(Inventory());
  for (const ClassSheet& sheet : class_sheets()) {
    rt::Map& record = add_player_map(sheet.type, sheet.look, sheet.outfit);
    record[Field::description] = sheet.description;
    for (const auto [stat, amount] : sheet.bonuses) {
      map_add_value(record, static_cast<int>(stat), amount);
    }
    // Only the bard names one; this step adds nothing to the other templates.
    if (sheet.shown_on_title) record[Field::shown_items[0]] = key_to_value(sheet.shown_on_title);
    fill_hotbar(sheet.kit);
    generate_inventory_and_stuff(record);
  }
}

// Returns a copy, so a run may change its record freely. A class without a template, such as none,
// makes at() throw std::out_of_range.
rt::Map Player_Map(CharacterClass type) { return class_templates().Playermaps.at(type); }

ItemKey create_known_item(ItemKey definition) {
  if (!definition) return Item::none;
  const ItemKey copy = create_item(definition);
  // Marks the copy and not the definition, so being known belongs to this one item.
  set_item_info(copy, &item_record::known, true);
  return copy;
}

}  // namespace mv
