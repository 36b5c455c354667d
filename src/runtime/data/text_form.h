#pragma once

// Containers as printable ASCII. Numbers come back exactly and stay apart from texts. The readers
// take untrusted input: they give nothing for anything malformed, and allocate in proportion to
// the text, except that a grid may have up to `max_stored_cells` cells.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/data/grid.h"
#include "runtime/data/priority_queue.h"
#include "runtime/data/value.h"

namespace rt {

using Queue = std::deque<Value>;
/// A stack is a list whose top is its last entry, and shares its text form.
using Stack = List;

inline constexpr int max_stored_cells = 1 << 20;

std::string to_text(const Map& map);
std::string to_text(const List& list);
std::string to_text(const Grid<Value>& grid);
std::string to_text(const Queue& queue);
std::string to_text(const PriorityQueue<Value>& queue);

std::optional<Map> map_from_text(std::string_view text);
std::optional<List> list_from_text(std::string_view text);
std::optional<Grid<Value>> grid_from_text(std::string_view text);
std::optional<Queue> queue_from_text(std::string_view text);
std::optional<PriorityQueue<Value>> priority_queue_from_text(std::string_view text);

/// The entries of a damaged map's form that read in place, from the first up to the first fault or
/// as many as the form says it holds.
Map map_entries_in_place(std::string_view text);

/// The value of an entry found in a damaged form, and that of the entry written right after it
/// under the key asked for, where there is one that reads whole.
struct FoundEntry {
  Value value;
  std::optional<Value> then;
};
/// Each entry under the text `key` that reads whole anywhere in the bytes, first to last, for a
/// reader that has lost its place. One may come from a text nested in a value, so the caller
/// vouches for what it takes by other means; nothing is looked for within what one found holds, nor
/// within the entry under `then` that follows it. Each byte is read a few times at most, however
/// many places are tried.
std::vector<FoundEntry> find_map_entries(std::string_view bytes, std::string_view key,
                                         std::optional<std::string_view> then = std::nullopt);

/// The longest text written under the text `key` anywhere in the bytes, read however damaged it
/// is, for a reader that keeps what is left of a value that no longer reads: an escape that is not
/// one and an unprintable byte stand as they are, and a text cut short ends with the bytes. Nothing
/// where the key is not followed by a text's length.
std::optional<std::string> find_damaged_text(std::string_view bytes, std::string_view key);

}  // namespace rt
