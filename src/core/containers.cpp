/*
 * Helpers for maps keyed by value, among them a pair that splits a long text over numbered keys
 * and joins it again.
 */
#include "core/containers.h"

#include <fmt/core.h>

#include "core/errors.h"
#include "runtime/data/code_points.h"

namespace mv {
namespace {

std::string part_key(std::string_view key, int part) {
  return fmt::format("{} part {}", key, part);
}

}  // namespace

void map_add_value(rt::Map& map, const rt::Value& key, double amount) {
  map_assign(map, key, rt::lookup(map, key).number_or(0) + amount);
}

rt::Value map_find_failsafe(const rt::Map& map, const rt::Value& key) {
  return map.contains(key) ? map.at(key) : -1;
}

void map_assign_parted(rt::Map& map, std::string_view key, const rt::Value& text, int parts) {
  if (!text.is_text()) {
    MV_Error("map_assign_parted - The third value was not a string.", Severity::minor);
    return;
  }
  // Splitting by code point keeps a multi-byte character from being cut between two parts.
  const std::u32string codes = rt::to_code_points(text.text());
  std::u32string_view rest = codes;
  for (int part = 1; part <= parts; ++part) {
    // The piece length rounds up, so ten characters in four parts give 3, 3, 3 and 1. Later pieces
    // may be empty but still get a key.
    const std::u32string_view piece = rest.substr(0, (codes.size() + parts - 1) / parts);
    map_assign(map, part_key(key, part), rt::from_code_points(piece));
    rest.remove_prefix(piece.size());
  }
}

std::string map_find_parted_value(const rt::Map& map, std::string_view key) {
  std::string text;
  // Reading needs no stored count, as it ends at the first missing number.
  for (int part = 1; map.contains(part_key(key, part)); ++part) {
    text += map.at(part_key(key, part)).text_or("");
  }
  return text;
}

}  // namespace mv
