/*
 * Converts keys to the values a stored map holds and back. Input that fails a check becomes no
 * item instead of an error, so callers test the key they get.
 */
#include "items/item_key.h"

#include <charconv>

#include "runtime/data/value.h"
#include "runtime/graphics/sprites.h"

namespace mv {
namespace {

ItemKey key_from_number(double number) {
  const bool sound = number >= 0 && number <= ItemKey::last_potion && number == std::floor(number);
  return sound ? ItemKey::numbered(static_cast<int>(number)) : Item::none;
}

// An item sprite's name holds no digit, so the first digit starts the counter.
ItemKey key_from_text(std::string_view text) {
  const std::string_view name = text.substr(0, text.find_first_of("0123456789"));
  const ItemKey definition = rt::sprites().find(name);
  const std::string_view digits = text.substr(name.size());
  if (!definition || digits.empty()) return definition;

  int counter = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), counter);
  // Writing the counter out again rejects what from_chars lets pass: "07" reads as 7 and "7"
  // differs, "7x" differs likewise, and an overflowing number leaves the counter at 0.
  return std::to_string(counter) == digits ? definition.copy(counter) : Item::none;
}

}  // namespace

rt::Value key_to_value(ItemKey key) {
  if (!key.is_copy()) return key.number();
  return rt::sprites()[real_item_sprite(key)].name + std::to_string(key.counter());
}

ItemKey key_from_value(const rt::Value& value) {
  return value.is_text() ? key_from_text(value.text()) : key_from_number(value.number_or(-1));
}

}  // namespace mv
