#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

/// Names one registered resource. Never used again, so a stale one frees nothing.
enum class Registration : std::uint64_t { none = 0 };

/// Owns what must go at the next teardown though no floor state holds it.
struct ResourceRegistry {
  struct Entry {
    Registration id;
    std::function<void()> release;
  };

  std::vector<Entry> Garbage_Stack;  ///< oldest first
  std::uint64_t registered = 0;
};
inline ResourceRegistry& registry() { return run_state<ResourceRegistry>(); }

/// Has the next teardown call `release`.
Registration add_garbage(std::function<void()> release);
/// Forgets a resource that its owner has freed.
void ungarbage(Registration resource);
/// Frees one resource now, if it is still there.
void garbage(Registration resource);
bool type_exists(Registration resource);
/// Frees everything, newest first.
void Garbage_Collector();

/// Makes something that the registry owns. The result expires at the teardown.
template <class T>
std::weak_ptr<T> dsg_create(T value = {}) {
  auto owned = std::make_shared<T>(std::move(value));
  add_garbage([owned]() mutable { owned.reset(); });
  return owned;
}
template <class T = int>
std::weak_ptr<Grid<T>> dsg_grid_create(int width, int height) {
  return dsg_create(Grid<T>(width, height));
}

}  // namespace mv
