#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace rt {

/// Gives out its lowest or its highest priority; among equals, always the one added first.
template <class T>
class PriorityQueue {
 public:
  struct Entry {
    T value;
    double priority = 0;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  void add(T value, double priority) {
    const auto place = std::ranges::upper_bound(entries_, priority, {}, &Entry::priority);
    entries_.insert(place, {std::move(value), priority});
  }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }
  /// By rising priority, equals in the order they were added.
  std::span<const Entry> entries() const { return entries_; }

  // These four need a queue that is not empty.
  const T& min() const { return entries_.front().value; }
  const T& max() const { return entries_[max_index()].value; }
  T take_min() { return take(0); }
  T take_max() { return take(max_index()); }

  bool contains(const T& value) const {
    return std::ranges::find(entries_, value, &Entry::value) != entries_.end();
  }
  /// Removes the lowest entry holding `value`; false when there is none.
  bool remove(const T& value) {
    const auto found = std::ranges::find(entries_, value, &Entry::value);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }

  friend bool operator==(const PriorityQueue&, const PriorityQueue&) = default;

 private:
  std::ptrdiff_t max_index() const {
    assert(!empty());
    const double highest = entries_.back().priority;
    return std::ranges::lower_bound(entries_, highest, {}, &Entry::priority) - entries_.begin();
  }

  T take(std::ptrdiff_t index) {
    assert(!empty());
    T value = std::move(entries_[index].value);
    entries_.erase(entries_.begin() + index);
    return value;
  }

  std::vector<Entry> entries_;
};

}  // namespace rt
