/*
 * Defines spell books, staves, the fire book bundle and scrolls. Books and staves go through
 * add_weapon, which makes them upgradeable weapons, while the bundle and the scrolls are added
 * directly and given a use, open or read. A book's record carries the spell object with its
 * damage, mana cost, speed and sound. Staves and the bundle hold only the keys of books, so those
 * numbers stay in one place and the books may be added later than the items that name them.
 */
#include "core/objects.h"
#include "items/content/families.h"

namespace mv {
namespace {

// A field that a row leaves out takes its default, or is value-initialised if it has none, so a
// forgotten damage or mana cost still compiles and becomes 0.
struct SpellBook {
  ItemKey key;
  std::string_view tooltip;
  int chance;
  rt::ObjectId spell;
  double damage;
  double mana_cost;
  double cooldown;
  double knockback;
  double speed;
  // Only the possession and teleportation books give their own stun, 120, which is ten times this.
  // The rest get 12, even those with 0 damage.
  double stun = 12;
  rt::SoundId sound;
  // The guidance and smoke books set 11, which puts them at index 11 of the sixteen drop lists.
  // The other books give no hint and are in none of those lists.
  int floor = item_record::no_floor;
  bool flammable = false;
};

struct Staff {
  ItemKey key;
  std::string_view tooltip;
  int chance;
  // The staff's record gets no spell, damage or mana cost in this code, only this key, so it has
  // to name a book that is really defined.
  ItemKey spellbook;
};

/// Its palette and look are only what each run deals out anew.
struct ScrollKind {
  ItemKey key;
  std::string_view name;
  int palette;
  // Goes to the record's unknown_tooltip, beside the true tooltip, so the record holds both texts
  // at once.
  std::string_view look;
  std::string_view tooltip;
};

// clang-format off
constexpr SpellBook spell_books[] = {
    {.key = Spr::Book_Of_Magic_Bolts_spr, .tooltip = "Conjures bolts of some form of magic.",
     .chance = 22, .spell = Obj::magic_bolt, .damage = 30, .mana_cost = 10, .cooldown = 40,
     .knockback = 1, .speed = 2.5, .sound = Snd::cast_bolt_snd},
    {.key = Spr::Book_Of_Dissolving_spr, .tooltip = "Destroys walls and obstacles.", .chance = 20,
     .spell = Obj::dissolve_bolt, .damage = 30, .mana_cost = 30, .cooldown = 15, .knockback = 1,
     .speed = 2.5, .sound = Snd::cast_bolt_snd},
    {.key = Spr::Book_Of_Flame_Walls_spr, .tooltip = "Conjures walls of flame.", .chance = 20,
     .spell = Obj::fire_wall_bolt, .damage = 15, .mana_cost = 20, .cooldown = 20, .knockback = 1,
     .speed = 2.5, .sound = Snd::cast_fire_snd},
    {.key = Spr::Book_Of_Lightning_spr, .tooltip = "Conjures bolts of lightning.", .chance = 15,
     .spell = Obj::shock_bolt, .damage = 30, .mana_cost = 10, .cooldown = 10, .knockback = 1,
     .speed = 2.5, .sound = Snd::cast_bolt_snd},
    {.key = Spr::Book_Of_Confusion_spr, .tooltip = "Conjures umm... confusion.", .chance = 20,
     .spell = Obj::confusion_bolt, .damage = 0, .mana_cost = 50, .cooldown = 50, .knockback = 0.5,
     .speed = 2, .sound = Snd::cast_bolt_snd},
    {.key = Spr::Book_Of_Butterflies_spr, .tooltip = "Conjures BUTTERFLIES!", .chance = 15,
     .spell = Obj::butterbomb, .damage = 0, .mana_cost = 50, .cooldown = 50, .knockback = 0,
     .speed = 0, .sound = Snd::cast_charm_snd},
    {.key = Spr::Book_Of_Possession_spr, .tooltip = "Conquer the minds of the weak.", .chance = 10,
     .spell = Obj::possession_bolt, .damage = 0, .mana_cost = 50, .cooldown = 50, .knockback = 0,
     .speed = 2.5, .stun = 120, .sound = Snd::cast_possession_snd},
    {.key = Spr::Book_Of_Teleportation_spr, .tooltip = "Teleports caster.", .chance = 10,
     .spell = Obj::blink_bolt, .damage = 0, .mana_cost = 50, .cooldown = 50, .knockback = 0,
     .speed = 3.5, .stun = 120, .sound = Snd::cast_blink_snd},
    {.key = Spr::Book_Of_Guidance_spr, .tooltip = "Illuminates your path.", .chance = 30,
     .spell = Obj::destinypather, .damage = 0, .mana_cost = 32, .cooldown = 1, .knockback = 0,
     .speed = 0, .sound = Snd::cast_charm_snd, .floor = 11},
    {.key = Spr::Book_Of_Smoke_spr, .tooltip = "Blind and confuse your foes!", .chance = 25,
     .spell = Obj::smoke_bolt, .damage = 0, .mana_cost = 64, .cooldown = 50, .knockback = 0,
     .speed = 0, .sound = Snd::cast_charm_snd, .floor = 11},
    {.key = Spr::Book_Of_Fire_spr, .tooltip = "Conjures bolts of fire.", .chance = 15,
     .spell = Obj::fire_bolt, .damage = 15, .mana_cost = 10, .cooldown = 10, .knockback = 1,
     .speed = 2.5, .sound = Snd::cast_fire_snd, .flammable = true},
};

constexpr Staff staves[] = {
    {.key = Spr::Magic_Staff_spr, .tooltip = "Casts magic bolt.", .chance = 10,
     .spellbook = Spr::Book_Of_Magic_Bolts_spr},
    {.key = Spr::Blink_Staff_spr, .tooltip = "The perfect thing to stay out of trouble.",
     .chance = 7, .spellbook = Spr::Book_Of_Teleportation_spr},
};

// The palettes run from 0 to 7 without a repeat, so each kind starts with its own. A new row that
// reused a number would start out sharing its palette with another scroll.
constexpr ScrollKind scrolls[] = {
    {.key = Scroll::remove_charm, .name = "Scroll Of Remove Charm", .palette = 0,
     .look = "A mildly soggy scroll.",
     .tooltip = "Reading this scroll removes any curse or enchantment from an item."},
    {.key = Scroll::shadow_copy, .name = "Scroll Of Shadow Copy", .palette = 1,
     .look = "An old dusty scroll.",
     .tooltip = "This scroll creates a shadow copy of the reader."},
    {.key = Scroll::enchantment, .name = "Scroll Of Enchantment", .palette = 2,
     .look = "A scroll with a seemingly magical presence.",
     .tooltip = "Reading this scroll places an enchantment on an uncursed item."},
    {.key = Scroll::escape, .name = "Scroll Of Escape", .palette = 3,
     .look = "The scroll is adorned with ancient forgotten glyphs.",
     .tooltip = "This scroll teleports the reader to another location."},
    {.key = Scroll::purge_darkness, .name = "Scroll Of Purge Darkness", .palette = 4,
     .look = "A fresh scroll covered in scribbles and scrawls.",
     .tooltip = "This scroll clears the darkness from a floor and reveals it's secrets."},
    {.key = Scroll::identify, .name = "Scroll Of Identify", .palette = 5,
     .look = "A crumbling scroll yellowed with age.",
     .tooltip = "Reading this scroll reveals all of an item's secrets."},
    {.key = Scroll::attention, .name = "Scroll Of Attention", .palette = 6,
     .look = "The scroll hums and vibrates slightly.",
     .tooltip = "This scroll alerts the denizens of the readers location."},
    {.key = Scroll::sacred_knowledge, .name = "Scroll Of Sacred Knowledge", .palette = 7,
     .look = "This scroll has glyph-like shapes cut out of it but no ink to paper.",
     .tooltip = "Reading this scroll has a high chance of curing insanity and a greater chance "
                "for one with faith otherwise the reader will lose sanity."},
};
// clang-format on

void define_magic_item(ItemMap& items, const SpellBook& row) {
  // The two templates read the row by member name: add_weapon needs key, tooltip and chance, and
  // define_hit needs damage, knockback, cooldown and stun. The assignments below cover the fields
  // that neither of them copies.
  item_record& record = add_weapon(items, ItemType::spell, row);
  define_hit(record, row);
  record.spell = row.spell;
  record.mana_cost = row.mana_cost;
  record.speed = row.speed;
  record.sound = row.sound;
  record.floor = row.floor;
  record.flammable = row.flammable;
}

// There is no define_hit call because a Staff row has no damage, knockback, cooldown or stun to
// copy.
void define_staff(ItemMap& items, const Staff& row) {
  add_weapon(items, ItemType::staff, row).spellbook = row.spellbook;
}

// Works on a record that is already in the map. It sets is_weapon itself, since add_weapon would
// also mark the bundle as upgradeable. The array holds three books; a shorter list would leave
// empty keys at its end.
void define_book_bundle(item_record& record, const std::array<ItemKey, 3>& books) {
  record.books = books;
  record.use = ItemUse::open;
  record.is_weapon = true;
}

// Scrolls are never rolled as treasure, whatever their kind. add_item is not handed the row's
// name, so it is set here, and the known flag is not touched, unlike for ingredients.
void define_scroll(ItemMap& items, const ScrollKind& row) {
  item_record& record = add_item(items, row.key, ItemType::scroll, row.tooltip, never_rolled);
  record.name = row.name;
  record.use = ItemUse::read;
  record.stackable = true;
  record.palette = row.palette;
  record.unknown_tooltip = row.look;
}

}  // namespace

void DI_spellbooks(ItemMap& items) {
  for (const SpellBook& row : spell_books) define_magic_item(items, row);
}

void DI_staves(ItemMap& items) {
  for (const Staff& row : staves) define_staff(items, row);
}

void DI_book_bundles(ItemMap& items) {
  // The treasure chance of 5 is below that of each book inside, which have 20, 25 and 15.
  item_record& bundle = add_item(items, Spr::Fire_Book_Bundle_spr, ItemType::book_bundle,
                                 "A bundle of fire spells", /*treasure_chance=*/5);
  define_book_bundle(bundle,
                     {Spr::Book_Of_Flame_Walls_spr, Spr::Book_Of_Smoke_spr, Spr::Book_Of_Fire_spr});
}

void DI_scrolls(ItemMap& items) {
  for (const ScrollKind& row : scrolls) define_scroll(items, row);
}

}  // namespace mv
