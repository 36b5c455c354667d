/*
 * Answers handles and queries from the population of the current world. Lookups by id share one
 * search and differ in which states they accept, while queries by type go through the member list
 * of its family. What a search returns is handed out first, so that the spatial index knows it may
 * move.
 */
#include "runtime/world/instances.h"

#include <limits>
#include <stdexcept>

#include "runtime/world/population.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

Instance* handed_out(Instance* instance) {
  if (instance) detail::hand_out(*instance);
  return instance;
}

Instance* find_unfreed(InstanceId id) {
  // An empty handle is answered without touching the world, so it can be tested even where no
  // runtime exists.
  return id == InstanceId::none ? nullptr : handed_out(world().population().find(id));
}

}  // namespace

Instance& detail::adopt(std::unique_ptr<Instance> made, ObjectId type, Vec2 at) {
  return world().population().adopt(std::move(made), type, at);
}

const std::vector<Instance*>& detail::members_of(ObjectId type) {
  return world().population().family(type).members;
}

void detail::hand_out(const Instance& instance) { world().population().hand_out(instance); }

Instance* find_active(InstanceId id) {
  Instance* instance = find_unfreed(id);
  return instance && instance->is_active() ? instance : nullptr;
}

Instance* find_even_inactive(InstanceId id) {
  Instance* instance = find_unfreed(id);
  return instance && !instance->is_gone() ? instance : nullptr;
}

Instance& find_or_throw(InstanceId id) {
  if (Instance* instance = find_unfreed(id)) return *instance;
  throw std::logic_error("a handle to an instance that does not exist was used");
}

ObjectTypes& object_types() { return world().types(); }

Instance& spawn(ObjectId type, Vec2 at) {
  // The type goes along because `make` may return an object of an ancestor's class, which does not
  // tell which type was asked for.
  return detail::adopt(object_types().make(type), type, at);
}

Instance* first_of(ObjectId type) {
  const auto first = instances_of(type).begin();
  return first == std::default_sentinel ? nullptr : &*first;
}

int count_of(ObjectId type) { return world().population().family(type).active; }

Instance* nearest_of(ObjectId type, Vec2 to, const Instance* ignored) {
  Instance* nearest = nullptr;
  double least = std::numeric_limits<double>::infinity();
  for (Instance* member : detail::members_of(type)) {
    if (!member->is_active() || member == ignored) continue;
    const Vec2 gap = member->position() - to;
    const double squared = gap.x * gap.x + gap.y * gap.y;
    // Squares order the same as distances: gaps of (3, 4) and (0, 6) compare as 25 and 36. The
    // strict test keeps the older of two equals, as members come in creation order.
    if (squared < least) {
      least = squared;
      nearest = member;
    }
  }
  // Only the winner is handed out; those merely compared cannot be moved by the caller.
  return handed_out(nearest);
}

void destroy_all(ObjectId type) {
  for (Instance& instance : instances_of(type)) instance.destroy();
}

}  // namespace rt
