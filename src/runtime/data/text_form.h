#pragma once

// Containers as printable ASCII. Numbers come back exactly and stay apart from texts. The readers
// take untrusted input: they give nothing for anything malformed, and allocate in proportion to
// the text, except that a grid may have up to `max_stored_cells` cells.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace rt
