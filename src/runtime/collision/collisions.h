#pragma once

// Collision queries:
//   if (hits(Line{position(), goal}, Obj::wall)) ...
//   if (door* found = first_hit<door>(Placed{*this, position() + step})) ...
//   for (monster& victim : all_hits<monster>(Circle{position(), blast_radius})) ...

#include <array>
#include <span>
#include <vector>

#include "runtime/collision/probe.h"
#include "runtime/collision/shape.h"

namespace rt {

/// Instances in creation order. The first few need no allocation.
class HitList {
 public:
  /// Ignores an instance that it already holds.
  void insert(Instance& instance);
  std::span<Instance* const> items() const {
    return {size_ > few_.size() ? many_.data() : few_.data(), size_};
  }

 private:
  std::array<Instance*, 16> few_{};
  std::vector<Instance*> many_;
  std::size_t size_ = 0;
};

bool hits(const Probe& probe, const Target& target);
/// The oldest instance hit, or null.
Instance* first_hit(const Probe& probe, const Target& target);
/// The newest instance hit, or null.
Instance* last_hit(const Probe& probe, const Target& target);
HitList list_hits(const Probe& probe, const Target& target);

/// Whether the masks of two active instances overlap where they stand.
inline bool overlapping(const Instance& a, const Instance& b) {
  return a.is_active() && hits(Placed(a), b);
}

/// The result of a query. A walk skips what has gone or been deactivated since.
template <class T>
class Hits {
 public:
  struct Iterator {
    const Hits* hits;
    std::size_t index;

    T& operator*() const { return *detail::downcast<T>(hits->list_.items()[index]); }
    Iterator& operator++() {
      index = hits->next_from(index + 1);
      return *this;
    }
    bool operator==(const Iterator&) const = default;
  };

  /// With a `toucher`, a walk also skips what that no longer touches.
  Hits(const Probe& probe, const Target& target, const Instance* toucher = nullptr)
      : list_(list_hits(probe, target)), toucher_(toucher) {}

  Iterator begin() const { return {this, next_from(0)}; }
  Iterator end() const { return {this, size()}; }
  std::size_t size() const { return list_.items().size(); }
  bool empty() const { return size() == 0; }

 private:
  std::size_t next_from(std::size_t index) const {
    for (; index < size(); ++index) {
      const Instance& hit = *list_.items()[index];
      if (toucher_ ? overlapping(*toucher_, hit) : hit.is_active()) break;
    }
    return index;
  }

  HitList list_;
  const Instance* toucher_;
};

template <class T>
bool hits(const Probe& probe, const Instance* ignored = nullptr) {
  return hits(probe, Target(object_of<T>()).except(ignored));
}

template <class T>
T* first_hit(const Probe& probe, const Instance* ignored = nullptr) {
  return detail::downcast<T>(first_hit(probe, Target(object_of<T>()).except(ignored)));
}
template <class T>
T* last_hit(const Probe& probe, const Instance* ignored = nullptr) {
  return detail::downcast<T>(last_hit(probe, Target(object_of<T>()).except(ignored)));
}

inline Hits<Instance> all_hits(const Probe& probe, const Target& target) { return {probe, target}; }
template <class T>
Hits<T> all_hits(const Probe& probe, const Instance* ignored = nullptr) {
  return {probe, Target(object_of<T>()).except(ignored)};
}

/// What `self` touches, for `on_collisions`. The walk stops once `self` is gone.
inline Hits<Instance> touching(const Instance& self, const Target& target) {
  return {Placed(self), target, &self};
}
template <class T>
Hits<T> touching(const Instance& self) {
  return {Placed(self), object_of<T>(), &self};
}

/// Whether `self` would meet `target` if it stood at `at`.
inline bool place_meeting(const Instance& self, Vec2 at, const Target& target) {
  return hits(Placed(self, at), target);
}
/// Whether `self` would meet nothing solid if it stood at `at`.
inline bool place_free(const Instance& self, Vec2 at) {
  return !place_meeting(self, at, Target::solids());
}

/// Answers many line queries for one target while nothing moves, as `hits` would, such as whether
/// each of a crowd sees one of its number. What the target holds in `area` is looked up once, and
/// a line inside `area` is tested against that alone, with no search of its own.
class Survey {
 public:
  Survey(const Rect& area, const Target& target);
  bool hits(const Line& line) const;

 private:
  Rect area_;
  Target target_;
  std::vector<Shape> shapes_;
};

/// The gap between the bounding box of `self` and a point, or another bounding box; 0 on contact.
double gap_to(const Instance& self, Vec2 point);
double gap_to(const Instance& self, const Instance& other);

}  // namespace rt
