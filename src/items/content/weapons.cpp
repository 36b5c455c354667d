/*
 * Defines melee weapons, the whip, bows, the boomerang and the grappling hook, along with arrows
 * and poison vials. Melee and ranged rows have their own types and helpers, but both helpers use
 * add_weapon for the shared flags and define_hit for the effect of a hit. Arrows and vials have no
 * row type, so their functions fill the record in place. No function here looks up a record that
 * another has added.
 */
#include "core/objects.h"
#include "items/content/families.h"

namespace mv {
namespace {

// Describes a swing by offangle and swing_speed, where RangedWeapon has a single speed. The
// numbers are doubles because some are fractions, such as the champion sword's damage of 57.5.
struct MeleeWeapon {
  ItemKey key;
  std::string_view tooltip;
  // Equal to never_rolled, so a row that gives no chance, such as the whip's, is not rolled as
  // treasure.
  int chance = 0;
  double damage;
  double knockback;
  double offangle;
  double swing_speed;
  double cooldown;
  double stun;
};

struct RangedWeapon {
  ItemKey key;
  std::string_view tooltip;
  int chance = 0;
  double damage;
  // No ranged row overrides this or the stun of 15, so changing either default changes both bows,
  // the boomerang and the grappling hook at once.
  double knockback = 1;
  double cooldown;
  double stun = 15;
  double speed;
};

// clang-format off
constexpr MeleeWeapon melee_weapons[] = {
    {.key = Spr::Lockpick_spr, .tooltip = "A wrought iron lockpick.", .chance = 20, .damage = 5,
     .knockback = 0.5, .offangle = 10, .swing_speed = 5, .cooldown = 10, .stun = 7.5},
    {.key = Spr::Hero_Greatsword_spr, .tooltip = "A powerful sword, swung by few.", .chance = 0,
     .damage = 80, .knockback = 1.5, .offangle = 30, .swing_speed = 8, .cooldown = 12,
     .stun = 18.75},
    {.key = Spr::Champion_Sword_spr, .tooltip = "A powerful sword, swung by few.", .chance = 10,
     .damage = 57.5, .knockback = 1.25, .offangle = 30, .swing_speed = 8, .cooldown = 11,
     .stun = 16.5},
    {.key = Spr::Steel_Sword_spr, .tooltip = "A sharp sword.", .chance = 20, .damage = 35,
     .knockback = 1, .offangle = 30, .swing_speed = 10, .cooldown = 10, .stun = 15},
    {.key = Spr::Old_Shortsword_spr, .tooltip = "A bit worn but better than a dagger.",
     .chance = 20, .damage = 25, .knockback = 1, .offangle = 29, .swing_speed = 10, .cooldown = 10,
     .stun = 15},
    {.key = Spr::Stick_spr, .tooltip = "It's a stick.", .chance = 2, .damage = 15, .knockback = 0.8,
     .offangle = 30, .swing_speed = 12, .cooldown = 5, .stun = 15},
    {.key = Spr::Dagger_spr, .tooltip = "A fast, stabby dagger.", .chance = 30, .damage = 20,
     .knockback = 0.9, .offangle = 24, .swing_speed = 12, .cooldown = 5, .stun = 15},
    {.key = Spr::Keen_Sword_spr, .tooltip = "An extremely sharp sword.", .chance = 5, .damage = 40,
     .knockback = 1, .offangle = 28, .swing_speed = 11, .cooldown = 9, .stun = 15},
    {.key = Spr::Hammer_spr, .tooltip = "A swift, hefty hammer.", .chance = 2, .damage = 30,
     .knockback = 1.15, .offangle = 35, .swing_speed = 8, .cooldown = 15, .stun = 22.5},
    {.key = Spr::Warhammer_spr, .tooltip = "A hefty warhammer.", .chance = 1, .damage = 45,
     .knockback = 1.2, .offangle = 40, .swing_speed = 8, .cooldown = 15, .stun = 15},
    {.key = Spr::Heavy_Sword_spr, .tooltip = "Can't get much clearer than 'Heavy Sword'.",
     .chance = 0, .damage = 50, .knockback = 1.15, .offangle = 35, .swing_speed = 9, .cooldown = 11,
     .stun = 15},
    {.key = Spr::Rune_Sword_spr, .tooltip = "A sword glowing with articulate power.", .chance = 0,
     .damage = 55, .knockback = 1.1, .offangle = 26, .swing_speed = 12.25, .cooldown = 8,
     .stun = 15},
};

constexpr MeleeWeapon whip =
    {.key = Spr::Whip_spr, .tooltip = "A long, cracking leather whip.", .damage = 25,
     .knockback = 1, .offangle = 1, .swing_speed = 15, .cooldown = 5, .stun = 15};

// The unholy bow differs from the sturdy one in its damage, 35 against 10, and in leaving out the
// chance, which makes it 0.
constexpr RangedWeapon bows[] = {
    {.key = Spr::Sturdy_Bow_spr, .tooltip = "A sturdy bow.", .chance = 10, .damage = 10,
     .cooldown = 10, .speed = 4},
    {.key = Spr::Unholy_Bow_spr, .tooltip = "An unholy bow.", .damage = 35, .cooldown = 10,
     .speed = 4},
};

constexpr RangedWeapon boomerang =
    {.key = Spr::Boomerang_spr, .tooltip = "A swift boomerang.", .chance = 20, .damage = 25,
     .cooldown = 1, .speed = 2};

constexpr RangedWeapon grappling_hook =
    {.key = Spr::Grappling_Hook_spr, .tooltip = "A pointy, grabby thing attached to rope.",
     .damage = 25, .cooldown = 1, .speed = 2};
// clang-format on

void define_melee_item(ItemMap& items, ItemType type, const MeleeWeapon& row) {
  // Comes first because it creates the record that the rest fills in. For the dagger it passes on
  // chance 30; then offangle 24 and swing speed 12 are set, and define_hit copies damage 20,
  // knockback 0.9, cooldown 5 and stun 15.
  item_record& record = add_weapon(items, type, row);
  record.offangle = row.offangle;
  record.swing_speed = row.swing_speed;
  define_hit(record, row);
}

void define_ranged_item(ItemMap& items, ItemType type, const RangedWeapon& row) {
  item_record& record = add_weapon(items, type, row);
  record.speed = row.speed;
  define_hit(record, row);
}

// Stores both ends as given without comparing them, so the caller has to keep least no greater
// than most.
void define_drop_count(item_record& record, int least, int most) {
  record.min_drop = least;
  record.max_drop = most;
}

}  // namespace

void DI_melee(ItemMap& items) {
  for (const auto& row : melee_weapons) define_melee_item(items, ItemType::melee_weapon, row);
}

void DI_whips(ItemMap& items) { define_melee_item(items, ItemType::whip, whip); }

void DI_ranged(ItemMap& items) {
  for (const auto& row : bows) define_ranged_item(items, ItemType::bow, row);
}

void DI_boomerang(ItemMap& items) { define_ranged_item(items, ItemType::boomerang, boomerang); }

void DI_grappling_hook(ItemMap& items) {
  define_ranged_item(items, ItemType::grappling_hook, grappling_hook);
}

void DI_ammo(ItemMap& items) {
  item_record& arrows = add_item(items, Item::arrows, ItemType::ammo,
                                 "To use: Insert between foes' eyes.", /*treasure_chance=*/1);
  define_drop_count(arrows, /*least=*/10, /*most=*/20);
  arrows.stackable = true;
  arrows.known = true;
  // Set by hand because arrows do not go through add_weapon, which would also mark them as
  // upgradeable.
  arrows.is_weapon = true;
}

void DI_vials(ItemMap& items) {
  item_record& vial = add_item(items, Item::poison_vial, ItemType::vial, "A vial of vile poison.",
                               /*treasure_chance=*/30);
  // The vial's record gets no damage and no weapon flag here; this object is its only link to the
  // poison.
  vial.object = Obj::deadly_poison;
}

}  // namespace mv
