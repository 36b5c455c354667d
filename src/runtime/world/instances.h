#pragma once

// Making and finding instances. Every query matches descendants, in creation order, and leaves out
// what is deactivated. Each comes by class and, for callers that do not know the class, by number.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/world/instance.h"

namespace rt {

/// Stands for every type in a query.
inline constexpr ObjectId any_object{-2};

/// The type that a class stands for in a query; `Instance` stands for all of them.
template <class T>
constexpr ObjectId object_of() {
  if constexpr (std::is_same_v<std::remove_const_t<T>, Instance>) {
    return any_object;
  } else {
    return T::object;
  }
}

namespace detail {

Instance& adopt(std::unique_ptr<Instance> made, ObjectId type, Vec2 at);
/// The instances of a type, inactive and lately destroyed ones included.
const std::vector<Instance*>& members_of(ObjectId type);
/// Tells the spatial index that game code holds `instance` and may move it.
void hand_out(const Instance& instance);

template <class T>
T* downcast(Instance* instance) {
  assert(!instance || dynamic_cast<T*>(instance));
  return static_cast<T*>(instance);
}

}  // namespace detail

/// Makes an instance and runs its create event. The result is valid to the end of the current
/// event even if the instance destroyed itself. Throws for an undeclared type.
Instance& spawn(ObjectId type, Vec2 at);
template <class T>
T& spawn(Vec2 at = {}) {
  return static_cast<T&>(detail::adopt(std::unique_ptr<Instance>(new T), T::object, at));
}

/// Instances made during a walk are not visited; those gone or deactivated meanwhile are skipped.
template <class T>
class Instances {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const std::vector<Instance*>& members)
        : members_(&members), end_(members.size()) {
      settle();
    }

    T& operator*() const { return *detail::downcast<T>((*members_)[index_]); }
    Iterator& operator++() {
      ++index_;
      settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return index_ >= end_; }

   private:
    void settle() {
      end_ = std::min(end_, members_->size());  // a room change empties the list
      while (index_ < end_ && !(*members_)[index_]->is_active()) ++index_;
      // What is only read cannot move.
      if (!std::is_const_v<T> && index_ < end_) detail::hand_out(*(*members_)[index_]);
    }

    const std::vector<Instance*>* members_ = nullptr;
    std::size_t index_ = 0;
    std::size_t end_ = 0;
  };

  explicit Instances(ObjectId type) : members_(&detail::members_of(type)) {}

  Iterator begin() const { return Iterator(*members_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const std::vector<Instance*>* members_;
};

inline Instances<Instance> instances_of(ObjectId type) { return Instances<Instance>(type); }
template <class T>
Instances<T> instances_of() {
  return Instances<T>(object_of<T>());
}

/// The oldest, or null.
Instance* first_of(ObjectId type);
template <class T>
T* first_of() {
  return detail::downcast<T>(first_of(object_of<T>()));
}

int count_of(ObjectId type);
template <class T>
int count_of() {
  return count_of(object_of<T>());
}

inline bool any_of(ObjectId type) { return count_of(type) > 0; }
template <class T>
bool any_of() {
  return any_of(object_of<T>());
}

/// The one whose position is nearest, the oldest among equals; or null.
Instance* nearest_of(ObjectId type, Vec2 to, const Instance* ignored = nullptr);
template <class T>
T* nearest_of(Vec2 to, const Instance* ignored = nullptr) {
  return detail::downcast<T>(nearest_of(object_of<T>(), to, ignored));
}

void destroy_all(ObjectId type);
template <class T>
void destroy_all() {
  destroy_all(object_of<T>());
}

/// `instance` as a `T`; null when it is null or of another type.
template <class T>
T* as(Instance* instance) {
  return instance && instance->is_a(T::object) ? detail::downcast<T>(instance) : nullptr;
}
template <class T>
const T* as(const Instance* instance) {
  return as<T>(const_cast<Instance*>(instance));
}

}  // namespace rt
