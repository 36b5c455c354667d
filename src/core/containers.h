#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/value.h"
#include "runtime/random.h"

namespace mv {

inline void map_assign(rt::Map& map, const rt::Value& key, rt::Value value) {
  map.insert_or_assign(key, std::move(value));
}
/// An absent key counts as 0.
void map_add_value(rt::Map& map, const rt::Value& key, double amount);
/// -1 for an absent key.
rt::Value map_find_failsafe(const rt::Map& map, const rt::Value& key);
/// Stores a long text in `parts` pieces, under "KEY part 1" and on.
void map_assign_parted(rt::Map& map, std::string_view key, const rt::Value& text, int parts);
std::string map_find_parted_value(const rt::Map& map, std::string_view key);

/// Appends `count` of a value, as tickets for a weighted draw.
template <class T>
void list_multiple(std::vector<T>& list, const T& value, int count) {
  if (count > 0) list.insert(list.end(), static_cast<std::size_t>(count), value);
}

/// Grows the list to hold the index; what lies between becomes `filler`.
template <class T>
void list_assign(std::vector<T>& list, std::size_t index, T value, const T& filler = T{}) {
  if (index >= list.size()) list.resize(index + 1, filler);
  list[index] = std::move(value);
}

template <class Range, class T>
bool contains(const Range& range, const T& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// Appends `more` backwards; with `unique`, only what the list lacks.
template <class T>
void list_combine_ext(std::vector<T>& list, const std::vector<T>& more, bool unique) {
  for (auto value = more.rbegin(); value != more.rend(); ++value) {
    if (!unique || !contains(list, *value)) list.push_back(*value);
  }
}
template <class T>
void list_combine(std::vector<T>& list, const std::vector<T>& more) {
  list_combine_ext(list, more, false);
}

// A stack is a vector with its top at the back.

template <class T>
bool stack_exists(const std::vector<T>& stack, const T& value) {
  return contains(stack, value);
}
template <class T>
std::vector<T> stack_list_shuffle(std::initializer_list<T> values, rt::Random& random = rt::rng()) {
  std::vector<T> stack(values);
  random.shuffle(stack);
  std::reverse(stack.begin(), stack.end());
  return stack;
}

template <class Array, class T>
Array array_wipe(Array array, const T& value) {
  std::fill(std::begin(array), std::end(array), value);
  return array;
}

/// Frees every container of an array that the registry does not own.
template <class Array>
void array_garbage(Array& array) {
  for (auto& container : array) container = {};
}

/// Fills as many columns as there are rows. Short rows grow; long ones keep the rest.
template <class T>
std::vector<std::vector<T>> Define_Array(std::vector<std::vector<T>> table, const T& value) {
  for (std::vector<T>& row : table) {
    row.resize(std::max(row.size(), table.size()));
    std::fill_n(row.begin(), table.size(), value);
  }
  return table;
}

/// The first six entries of a row.
template <class T>
std::array<T, 6> get_1d_array_2d(const std::vector<std::vector<T>>& table, std::size_t row) {
  std::array<T, 6> entries{};
  std::copy_n(table[row].begin(), std::min(entries.size(), table[row].size()), entries.begin());
  return entries;
}

}  // namespace mv
