/*
 * Builds the title's list in two passes. The first gathers headers, the records of readable save
 * slots and a template for each class; the second reads from each record the texts, items, stat
 * columns and picture that its row shows. A slot number above 0 marks a stored character, which
 * gets its slot picture, while a class gets a figure dressed through the shared inventory and item
 * map.
 */
#include "title/rows.h"

#include <fmt/core.h>

#include "actors/creatures/sheets.h"
#include "actors/creatures/speech.h"
#include "core/text/markup.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "render/slot_picture.h"
#include "title/character_record.h"
#include "title/classes.h"
#include "title/record_fields.h"
#include "title/save_file.h"
#include "title/storable.h"

namespace mv {
namespace {

constexpr CharacterClass class_order[] = {CharacterClass::warrior, CharacterClass::archer,
                                          CharacterClass::warlock, CharacterClass::bard,
                                          CharacterClass::treasure_hunter};

constexpr Stat listed_stats[] = {Stat::armour,        Stat::melee_damage,    Stat::metabolism,
                                 Stat::sanity_resist, Stat::ranged_accuracy, Stat::magic_power,
                                 Stat::knowledge,     Stat::intelligence,    Stat::speed};

// The load header goes in with the first readable slot, so without one the list starts at the
// create header. A slot that is taken but gives no record is reported and gets no row.
TitleRows Master_List_Init() {
  TitleRows psl;
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (std::optional<rt::Map> record = read_slot(slot)) {
      if (psl.empty()) psl.push_back({.header = "Load Charactor"});
      psl.push_back({.record = std::move(*record), .slot = slot});
    } else if (slot_taken(slot)) {
      pop_message(fmt::format("The character in slot {} could not be read.", slot), Col::orange);
    }
  }
  psl.push_back({.header = "Create New Charactor"});
  for (const CharacterClass type : class_order) psl.push_back({.record = Player_Map(type)});
  return psl;
}

// Sign and size are written apart, hence the absolute value below. A sanity_resist of -5 is turned
// round to 5 and shows as a green plus, one of 5 as a red minus.
std::string stat_line(Stat stat, double value) {
  if (stat == Stat::sanity_resist) value = -value;  // the stat is the sanity lost
  const Colour colour = value < 0 ? Col::red : value > 0 ? Col::green : Col::light_grey;
  const std::string sign = value < 0 ? "-" : value > 0 ? "+" : "";
  return colorize_text(Col::white, fmt::format("{}:", string_stat(stat))) +
         colorize_text(colour, sign + parse(fmt::format("{:.6f}", std::abs(value)))) + "#";
}

void list_stats(TitleRow& row) {
  constexpr std::size_t lines_per_column = 3;
  std::size_t listed = 0;
  for (const Stat stat : listed_stats) {
    const rt::Value& value = rt::lookup(row.record, static_cast<int>(stat));
    // Skipped before the count goes up, so later stats close the gap.
    if (!value.is_number()) continue;
    row.stat_lines.at(listed++ / lines_per_column) += stat_line(stat, value.number());
  }
}

rt::OwnedSprite load_portrait(int slot) {
  std::optional<rt::Image> picture = rt::load_png(slot_picture_name(slot), slot_picture_side);
  // A picture that is absent or not of the exact size leaves the portrait empty, and the row stays
  // in the list.
  if (!picture || picture->width() != slot_picture_side || picture->height() != slot_picture_side) {
    return {};
  }
  constexpr double middle = slot_picture_side / 2.0;
  return rt::sprites().make(std::move(*picture), {middle, middle});
}

/// A sheet is dressed from the live bag, which is free to borrow before a run.
rt::OwnedSprite dress_figure(const rt::Map& record) {
  // The bag must be filled before the sheet is drawn and emptied after it, or one class's items
  // would still be there for the next.
  load_inventory(record, Inventory(), item_map());
  const rt::Image sheet = player_surf_create(record);
  Inventory_Wipe(Inventory());
  Item_Map_Cleaner();
  return entity_sprite_create(sheet);
}

/// Fills in what the row shows of its record.
void SBox_Array(TitleRow& row) {
  row.description = rt::lookup(row.record, Field::description).text_or("");
  row.name = rt::lookup(row.record, Field::name).text_or("");
  row.title = get_title(class_of(row.record));
  // Only what a class template chooses to show off: the Bard's scroll, and nothing for the rest.
  std::ranges::transform(Field::shown_items, row.items.begin(), [&row](const char* field) {
    return key_from_value(rt::lookup(row.record, field)).definition();
  });
  list_stats(row);
  if (row.slot > 0) {
    row.portrait = load_portrait(row.slot);
  } else {
    row.figure = dress_figure(row.record);  // a new class has no slot picture to fill its window
  }
}

}  // namespace

TitleRows Player_Selection_Init() {
  TitleRows psl = Master_List_Init();
  for (TitleRow& row : psl) {
    if (row.selectable()) SBox_Array(row);
  }
  return psl;
}

// For the list built above this gives 2 when a stored character could be read, else 1.
int PSL_offset(const TitleRows& psl) {
  return static_cast<int>(std::ranges::count(psl, false, &TitleRow::selectable));
}

}  // namespace mv
