/*
 * Turns constant tables of wearable gear into item records. Rows are Garments, or are rewritten as
 * one, and define_equipment_item adds the record, marks it as armour and applies the stat bonuses.
 * It returns the record so that the shoe and ring code can finish it. Each demigod ring's bonuses
 * are added both to its own record and to the master ring's, so the master has to be added before
 * them.
 */
#include <fmt/core.h>

#include "items/content/families.h"

namespace mv {
namespace {

struct Bonus {
  Stat stat;
  double amount = 0;  ///< 0 leaves the entry unused
};
using Bonuses = std::array<Bonus, 3>;

// A row names only what differs from these defaults. Designated initialisers must follow the
// declaration order, so moving a field means reordering the rows as well.
struct Garment {
  ItemKey key;
  std::string_view tooltip;
  int chance = never_rolled;
  WornLook worn{};
  // Floor 0 is a valid index in Drop_Lists_Init, as the chain armour shows, so a row without a
  // hint needs this separate value instead of 0.
  int floor = item_record::no_floor;
  Bonuses bonuses{};
  bool face_covered = false;
};

struct Shield {
  ItemKey key;
  std::string_view tooltip;
  int chance;
  int floor;
  double armour;
  double melee_speed;
  double speed;
};

// Role and god only supply words for the tooltip. With no chance or floor of their own, these
// rings get Garment's defaults: never rolled and no floor hint.
struct DemigodRing {
  ItemKey key;
  std::string_view role;
  std::string_view god;
  Bonuses bonuses;
};

// clang-format off
constexpr Garment helmets[] = {
    {.key = Spr::Copper_Helmet_spr, .tooltip = "A shiny copper helmet.", .chance = 30,
     .worn = Spr::worn_copper_helmet_spr, .floor = 2,
     .bonuses = {{{Stat::armour, 0.7}, {Stat::speed, -0.005}}}},
    {.key = Spr::Light_Iron_Helmet_spr, .tooltip = "A light iron helmet.", .chance = 20,
     .worn = Spr::worn_light_iron_helmet_spr, .floor = 4,
     .bonuses = {{{Stat::armour, 1.4}, {Stat::speed, -0.01}}}},
    {.key = Spr::Heavy_Iron_Helmet_spr, .tooltip = "A hefty iron helmet.", .chance = 10,
     .worn = Spr::worn_heavy_iron_helmet_spr, .floor = 6,
     .bonuses = {{{Stat::armour, 2.1}, {Stat::speed, -0.025}}}, .face_covered = true},
    {.key = Spr::Wizard_Hat_spr, .tooltip = "Crazily and magically a hat.", .chance = 15,
     .worn = Spr::worn_wizard_hat_spr, .bonuses = {{{Stat::mana_regen, 0.025}}}},
    {.key = Spr::Feathered_Hat_spr, .tooltip = "A sharp feathered hat.", .chance = 15,
     .worn = Spr::worn_feathered_hat_spr,
     .bonuses = {{{Stat::mana_regen, -0.07}, {Stat::magic_power, -3}, {Stat::armour, 0.5}}}},
    {.key = Spr::Headband_spr, .tooltip = "A flowing headband.", .chance = 30,
     .worn = Spr::worn_headband_spr, .floor = 3, .bonuses = {{{Stat::luck, 1}}}},
    {.key = Spr::Bard_Hat_spr, .tooltip = "The classic headwear of a bard.", .chance = 30,
     .worn = Spr::worn_bard_hat_spr, .floor = 3, .bonuses = {{{Stat::sanity_resist, -0.002}}}},
};

// WornLook can be built from a sprite or from a plain colour, and the rows use both. The clothing
// and tunics leave all three bonus entries at 0 and so change no stat.
constexpr Garment body_armours[] = {
    {.key = Spr::Plate_Armour_spr, .tooltip = "A robust set of armour.", .chance = 5,
     .worn = Spr::worn_plate_armour_spr, .floor = 3,
     .bonuses = {{{Stat::armour, 2}, {Stat::speed, -0.025}}}},
    {.key = Spr::Chain_Armour_spr, .tooltip = "A robust set of armour.", .chance = 15,
     .worn = Spr::worn_chain_armour_spr, .floor = 0,
     .bonuses = {{{Stat::armour, 1}, {Stat::speed, -0.025}}}},
    {.key = Spr::Magic_Robes_spr, .tooltip = "Magical robes of magic and redundancy.", .chance = 10,
     .worn = rt::rgb(0, 98, 191), .bonuses = {{{Stat::mana_regen, 0.05}}}},
    {.key = Spr::Hide_Armour_spr, .tooltip = "Animal hide armour.", .chance = 20,
     .worn = rt::rgb(63, 34, 10), .bonuses = {{{Stat::armour, 0.5}}}},
    {.key = Spr::Fine_Clothing_spr, .tooltip = "Fine clothing.", .chance = 30,
     .worn = Spr::worn_fine_clothing_spr, .floor = 1},
    {.key = Spr::Blue_Tunic_spr, .tooltip = "Common clothing.", .chance = 30,
     .worn = rt::rgb(0, 16, 63), .floor = 1},
    {.key = Spr::Green_Tunic_spr, .tooltip = "Common clothing.", .chance = 30,
     .worn = rt::rgb(7, 63, 0), .floor = 1},
};

constexpr Garment comfy_shoes =
    {.key = Spr::Comfy_Shoes_spr, .tooltip = "Comfy shoes.", .chance = 30, .floor = 0,
     .bonuses = {{{Stat::armour, 0.25}}}};
constexpr Colour shoe_leather = rt::rgb(118, 77, 0);

constexpr Garment travel_stone = {.key = Item::travel_stone, .tooltip = "An equippable portal."};

constexpr Shield shields[] = {
    {.key = Spr::Small_Leather_Shield_spr, .tooltip = "A small leather shield.", .chance = 30,
     .floor = 0, .armour = 0.8, .melee_speed = -5, .speed = -0.015},
    {.key = Spr::Large_Leather_Shield_spr, .tooltip = "A rather large leather shield.",
     .chance = 20, .floor = 1, .armour = 1.6, .melee_speed = -10, .speed = -0.02},
    {.key = Spr::Iron_Shield_spr, .tooltip = "An iron shield.", .chance = 10, .floor = 2,
     .armour = 2.4, .melee_speed = -15, .speed = -0.025},
    {.key = Spr::Heavy_Iron_Shield_spr, .tooltip = "A heavy shield of iron.", .chance = 5,
     .floor = 3, .armour = 3.2, .melee_speed = -20, .speed = -0.03},
};

constexpr Garment empowering_ring =
    {.key = Spr::Empowering_Ring_spr, .tooltip = "An empowe-ring ring.", .chance = 10,
     .bonuses = {{{Stat::melee_damage, 5}, {Stat::melee_speed, 1}}}};

// No stat occurs in two of these rows, so the master ring collects eleven separate bonuses with
// their amounts unchanged.
constexpr DemigodRing demigod_rings[] = {
    {.key = Spr::Ring_Of_Aetius_spr, .role = "warrior", .god = "Aetius",
     .bonuses = {{{Stat::melee_damage, 25}, {Stat::melee_speed, 5}}}},
    {.key = Spr::Ring_Of_Medeius_spr, .role = "magical", .god = "Medeius",
     .bonuses = {{{Stat::magic_power, 10}, {Stat::magic_speed, 5}}}},
    {.key = Spr::Ring_Of_Aurarius_spr, .role = "treasure seeking", .god = "Aurarius",
     .bonuses = {{{Stat::knowledge, 5}, {Stat::mana_regen, 0.5}}}},
    {.key = Spr::Ring_Of_Venatius_spr, .role = "hunting", .god = "Venatius",
     .bonuses = {{{Stat::ranged_accuracy, 10}, {Stat::ranged_speed, 5}, {Stat::speed, 0.1}}}},
    {.key = Spr::Ring_Of_Melody_spr, .role = "musical", .god = "Melody",
     .bonuses = {{{Stat::luck, 5}, {Stat::intelligence, 5}}}},
};

/// It has the powers of all the demigods' rings.
constexpr Garment master_ring = {.key = Spr::Master_Ring_spr, .tooltip = "The master artifact."};
// clang-format on

void add_bonuses(item_record& record, const Bonuses& bonuses) {
  // Adds to what the record already holds, so repeated calls build up. DI_ring relies on this to
  // gather five rings' bonuses on one record, more than a single Bonuses can hold.
  for (const auto& [stat, amount] : bonuses) {
    // An unused entry still has a stat, the enum's zero value, so only the amount tells it from a
    // used one.
    if (amount != 0) record.bonuses[stat] += amount;
  }
}

// All gear here takes this path, so rings and the amulet count as armour too. The returned
// reference lets a caller set what a Garment has no room for, such as the shoe colour.
item_record& define_equipment_item(ItemMap& items, ItemType type, const Garment& row) {
  item_record& record = add_item(items, row.key, type, row.tooltip, row.chance);
  record.upgradeable = true;
  record.is_armour = true;
  record.worn = row.worn;
  record.floor = row.floor;
  record.face_covered = row.face_covered;
  add_bonuses(record, row.bonuses);
  return record;
}

// Rewrites the row as a Garment. The small leather shield becomes armour 0.8, melee speed -5 and
// speed -0.015, which fills all three bonus entries, so a fourth stat would need a larger Bonuses.
void define_shield(ItemMap& items, const Shield& row) {
  define_equipment_item(items, ItemType::shield,
                        {.key = row.key,
                         .tooltip = row.tooltip,
                         .chance = row.chance,
                         .floor = row.floor,
                         .bonuses = {{{Stat::armour, row.armour},
                                      {Stat::melee_speed, row.melee_speed},
                                      {Stat::speed, row.speed}}}});
}

void define_shoes(ItemMap& items, const Garment& row, Colour colour) {
  define_equipment_item(items, ItemType::shoes, row).color = colour;
}

item_record& define_ring(ItemMap& items, const Garment& row) {
  return define_equipment_item(items, ItemType::ring, row);
}

}  // namespace

void DI_helmet(ItemMap& items) {
  for (const Garment& row : helmets) define_equipment_item(items, ItemType::helmet, row);
}

void DI_amulet(ItemMap& items) { define_equipment_item(items, ItemType::amulet, travel_stone); }

void DI_armour(ItemMap& items) {
  for (const Garment& row : body_armours) define_equipment_item(items, ItemType::armour, row);
}

void DI_shield(ItemMap& items) {
  for (const Shield& row : shields) define_shield(items, row);
}

void DI_shoes(ItemMap& items) { define_shoes(items, comfy_shoes, shoe_leather); }

void DI_ring(ItemMap& items) {
  define_ring(items, empowering_ring);
  // Starts without bonuses and is held by reference while the loop adds five more rings. This
  // needs an ItemMap whose insertions leave references to earlier records valid.
  item_record& master = define_ring(items, master_ring);
  for (const DemigodRing& ring : demigod_rings) {
    // The row passed to define_ring only views this text, so the string has to live until that
    // call returns.
    const std::string tooltip =
        fmt::format("An artifact of the {} demigod \"{}\".", ring.role, ring.god);
    // The temporary Garment carries no bonuses; giving them there as well would count them twice
    // on the ring's own record.
    add_bonuses(define_ring(items, {.key = ring.key, .tooltip = tooltip}), ring.bonuses);
    add_bonuses(master, ring.bonuses);
  }
}

}  // namespace mv
