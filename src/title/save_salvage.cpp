#include "title/save_salvage.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <vector>

#include "runtime/data/text_form.h"
#include "title/character_record.h"
#include "title/save_names.h"

namespace mv {
namespace {

/// The checksum a damaged file gives of its copy of a slot: the one ahead of the characters, which
/// outlives a cut in any of them, where it reads in place, else the first found.
std::optional<rt::Value> lead_check(const rt::Map& left, std::string_view bytes, int slot) {
  if (const rt::Value& lead = rt::lookup(left, slot_lead_check_key(slot)); lead.is_number()) {
    return lead;
  }
  for (const std::string& key : {slot_check_key(slot), slot_lead_check_key(slot)}) {
    for (rt::FoundEntry& found : rt::find_map_entries(bytes, key)) {
      if (found.value.is_number()) return std::move(found.value);
    }
  }
  return std::nullopt;
}

/// Puts in the best copy of a slot that can be found in a damaged file: one that a checksum of its
/// own vouches for, else the one read in place, else one that still reads as a record, else what
/// is left of its text, which keeps the character's slot and the bytes that may mend it.
void salvage_slot(rt::Map& left, std::string_view bytes, int slot) {
  if (trust(&left, false, slot) == Trust::checked) return;
  const std::optional<rt::Value> lead = lead_check(left, bytes, slot);
  std::optional<rt::Value> record;
  for (rt::FoundEntry& found : rt::find_map_entries(bytes, slot_key(slot), slot_check_key(slot))) {
    if (!found.value.is_text()) continue;
    const rt::Value check = rt::checksum(found.value.text());
    if (found.then == check || lead == check) {
      left[slot_key(slot)] = std::move(found.value);
      left[slot_check_key(slot)] = check;
      return;
    }
    if (!record && record_from_text(found.value.text())) record = std::move(found.value);
  }
  if (record && !left.contains(slot_key(slot))) left[slot_key(slot)] = std::move(*record);
  if (!left.contains(slot_key(slot))) {
    // A text under the key that is not a record's may be a value within another character, such
    // as a name, unless the checksums show that the slot held a character.
    constexpr char record_opening = 'M';
    std::optional<std::string> torn = rt::find_damaged_text(bytes, slot_key(slot));
    if (torn && (lead || torn->starts_with(record_opening)))
      left[slot_key(slot)] = std::move(*torn);
  }
  if (!left.contains(slot_check_key(slot)) && lead) left[slot_check_key(slot)] = *lead;
}

}  // namespace

Trust trust(const rt::Map* top, bool whole, int slot) {
  if (top == nullptr || !top->contains(slot_key(slot))) return Trust::none;
  const rt::Value& text = top->at(slot_key(slot));
  const bool vouched = text.is_text() && rt::lookup(*top, slot_check_key(slot)) ==
                                             rt::Value(rt::checksum(text.text()));
  if (whole || vouched) return Trust::checked;
  return record_from_text(text.text_or("")) ? Trust::unchecked : Trust::damaged;
}

std::optional<rt::Map> what_is_left(const rt::StoredMap& damaged) {
  rt::Map left = rt::map_entries_in_place(rt::damaged_map_text(damaged.bytes));
  for (int slot = 1; slot <= save_slots; ++slot) salvage_slot(left, damaged.bytes, slot);
  if (!left.contains(points_key)) {
    // The last entry of the file: what comes before it under that name is nested in a character.
    const std::vector<rt::FoundEntry> points = rt::find_map_entries(damaged.bytes, points_key);
    const auto last =
        std::ranges::find_if(points | std::views::reverse,
                             [](const rt::FoundEntry& found) { return found.value.is_number(); });
    if (last != points.rend()) left[points_key] = last->value;
  }
  if (left.empty()) return std::nullopt;
  return left;
}

bool holds_characters(const rt::Map& top) {
  for (int slot = 1; slot <= save_slots; ++slot) {
    if (top.contains(slot_key(slot))) return true;
  }
  return false;
}

bool shows_character(const std::optional<rt::Map>& left, int slot) {
  return left && (left->contains(slot_key(slot)) || left->contains(slot_check_key(slot)));
}

std::vector<int> take_copies(rt::Map& top, bool top_whole, const std::optional<rt::Map>& other,
                             bool other_whole) {
  std::vector<int> kept;
  for (int slot = 1; slot <= save_slots; ++slot) {
    const Trust own = trust(&top, top_whole, slot);
    const Trust theirs = trust(other ? &*other : nullptr, other_whole, slot);
    if (theirs == Trust::none || theirs < own) {
      if (own != Trust::none) kept.push_back(slot);
      continue;
    }
    for (const std::string& key : {slot_key(slot), slot_check_key(slot)}) {
      if (const auto found = other->find(key); found != other->end()) {
        top[key] = found->second;
      } else {
        top.erase(key);
      }
    }
  }
  return kept;
}

}  // namespace mv
