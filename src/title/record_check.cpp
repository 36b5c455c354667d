// What a stored character record must hold before the game trusts it.

#include <cmath>

#include "items/scroll_schedule.h"
#include "runtime/data/text_form.h"
#include "title/character_record.h"
#include "title/record_fields.h"
#include "title/storable.h"

namespace mv {
namespace {

/// Far above anything that play reaches, and safe to add up and to round.
constexpr double largest_amount = 1e8;
// Up to 2^53 a double can hold every whole number exactly; past it, neighbouring seeds would run
// together.
constexpr double largest_exact_number = 0x1p53;
constexpr int longest_combo = 10;

// Both ends are included. A code outside them rejects the record, while an amount outside them is
// moved to the nearer end.
struct Bounds {
  const char* field;
  double lowest;
  double highest;
};

/// Whole numbers that say who and where the character is. There is no guessing them.
constexpr Bounds codes[] = {
    {Field::type, static_cast<int>(CharacterClass::archer), static_cast<int>(CharacterClass::bard)},
    {Field::seed, -largest_exact_number, largest_exact_number},
    {Field::floor, 1, largest_amount},
    {Field::checkpoint, 1, largest_amount},
    {Field::last_exit, static_cast<int>(Exit::none), static_cast<int>(Exit::stairs_down)},
    {Field::offhand, Bag::first_hotbar_column, Bag::last_hotbar_column},
    {Field::height, 0, 1},
    {Field::hands, 0, Col::white.bgr},
    {Field::feet, 0, Col::white.bgr},
};

/// A character is not worth losing over one of these.
constexpr Bounds amounts[] = {
    {Field::mana, 0, Character::full_mana},
    {Field::combo, 0, longest_combo},
    {Field::experience, 0, largest_amount},
};

constexpr const char* texts[] = {Field::player_name, Field::guild_name, Field::real_items};

bool is_finite(const rt::Value& value) {
  return value.is_number() && std::isfinite(value.number());
}

bool has_sound_fields(const rt::Map& record) {
  const auto is_code = [&record](const Bounds& code) {
    // NAN stands in for a value that is not a number and fails both comparisons below, so such a
    // field rejects the record.
    const double number = rt::lookup(record, code.field).number_or(NAN);
    // The comparison with floor turns away fractions: a height of 0.5 lies within 0 to 1 but is no
    // code.
    return number >= code.lowest && number <= code.highest && number == std::floor(number);
  };
  // Finiteness is enough here, since hold_amounts_in_range mends the range later. It must be
  // settled first, as clamping lets a NaN through.
  const auto is_amount = [&record](const Bounds& amount) {
    return is_finite(rt::lookup(record, amount.field));
  };
  const auto is_text = [&record](const char* field) { return rt::lookup(record, field).is_text(); };
  const auto is_look = [&](const char* field) {
    return is_text(field) || rt::lookup(record, field) == rt::number_of(rt::SpriteId::none);
  };
  return std::ranges::all_of(codes, is_code) && std::ranges::all_of(amounts, is_amount) &&
         std::ranges::all_of(texts, is_text) && std::ranges::all_of(Field::sprites, is_look);
}

// Needs a record that has passed has_sound_fields, as it takes each amount for a number without
// asking. A combo of 25 becomes 10, one of -3 becomes 0.
void hold_amounts_in_range(rt::Map& record) {
  for (const Bounds& amount : amounts) {
    rt::Value& value = record[amount.field];
    value = std::clamp(value.number(), amount.lowest, amount.highest);
  }
  Stats stats = stats_from_map(record);
  for (double& stat : stats.numbers) stat = std::clamp(stat, -largest_amount, largest_amount);
  stats_to_map(stats, record);
}

}  // namespace

std::optional<rt::Map> record_from_text(std::string_view text) {
  std::optional<rt::Map> record = rt::map_from_text(text);
  // Filled only to learn whether the scrolls load, then dropped. The tests below stop at the first
  // failure, so the record is dereferenced only once its text has parsed.
  Determinants scrolls;
  const bool sound = record && has_sound_fields(*record) && holds_sound_inventory(*record) &&
                     Load_Determinants(*record, scrolls);
  if (!sound) return std::nullopt;
  hold_amounts_in_range(*record);
  return record;
}

}  // namespace mv
