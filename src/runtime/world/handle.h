#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace rt {

class Instance;

/// Rises with every instance made, and is never used again.
enum class InstanceId : std::uint64_t { none = 0 };

/// Null when the instance is gone or deactivated.
Instance* find_active(InstanceId id);
/// Null only when the instance is gone.
Instance* find_even_inactive(InstanceId id);
/// Throws when there is nothing left of it: one destroyed in this frame is still found.
Instance& find_or_throw(InstanceId id);

/// A checked reference to an instance. `T` may be incomplete where the handle is only stored,
/// compared or tested.
template <class T = Instance>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(const U& instance) : id_(instance.id()) {}
  template <std::derived_from<T> U>
  Handle(const U* instance) : id_(instance ? instance->id() : InstanceId::none) {}
  template <class U>
    requires(!std::same_as<U, T> && (std::same_as<T, Instance> || std::derived_from<U, T>))
  Handle(Handle<U> other) : id_(other.id()) {}

  /// Null when it is empty, gone or deactivated.
  T* get() const { return static_cast<T*>(find_active(id_)); }
  T* get_even_inactive() const { return static_cast<T*>(find_even_inactive(id_)); }
  explicit operator bool() const { return find_active(id_) != nullptr; }

  /// These two also reach one that is deactivated, or was destroyed in this frame; else they throw.
  T& operator*() const { return static_cast<T&>(find_or_throw(id_)); }
  T* operator->() const { return &**this; }

  InstanceId id() const { return id_; }
  /// Whether it names nothing, as opposed to something that may be gone by now.
  bool empty() const { return id_ == InstanceId::none; }
  void reset() { id_ = InstanceId::none; }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return id_ == other.id();
  }
  /// Whether it names `instance`, be that active, deactivated or just destroyed.
  template <std::derived_from<Instance> U>
  bool operator==(const U& instance) const {
    return id_ == instance.id();
  }
  /// Creation order.
  bool operator<(const Handle& other) const { return id_ < other.id_; }

 private:
  InstanceId id_ = InstanceId::none;
};

}  // namespace rt
