/*
 * Keeps a stack of release functions under unique ids: `add_garbage` pushes one, `garbage`
 * unregisters it and then calls it, and `Garbage_Collector` repeats that from the top until the
 * stack is empty.
 */
#include "core/registry.h"

#include <algorithm>

namespace mv {
namespace {

using Entry = ResourceRegistry::Entry;

auto find_entry(Registration resource) {
  return std::ranges::find(registry().Garbage_Stack, resource, &Entry::id);
}

}  // namespace

Registration add_garbage(std::function<void()> release) {
  // Counts up before use, so the first id is 1 and 0 stays free for `none`.
  const Registration id{++registry().registered};
  registry().Garbage_Stack.push_back({id, std::move(release)});
  return id;
}

bool type_exists(Registration resource) {
  return find_entry(resource) != registry().Garbage_Stack.end();
}

void ungarbage(Registration resource) {
  if (type_exists(resource)) registry().Garbage_Stack.erase(find_entry(resource));
}

void garbage(Registration resource) {
  if (!type_exists(resource)) return;
  // Off the stack first: freeing one resource may unregister others.
  const std::function<void()> release = std::move(find_entry(resource)->release);
  ungarbage(resource);
  release();
}

// Looks at the top afresh each round, since a release may have removed or added entries; what one
// adds is freed too.
void Garbage_Collector() {
  while (!registry().Garbage_Stack.empty()) garbage(registry().Garbage_Stack.back().id);
}

}  // namespace mv
