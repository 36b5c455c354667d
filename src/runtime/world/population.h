#pragma once

#include <memory>
#include <vector>

#include "runtime/collision/spatial_index.h"
#include "runtime/world/object_types.h"

namespace rt {

/// Owns the instances and finds them by id, by type and by place.
class Population {
 public:
  /// The instances of one type and of its descendants.
  struct Family {
    std::vector<Instance*> members;  ///< in creation order; those gone stay until the sweep
    int active = 0;
  };

  /// Marks the running of one event. Events nest.
  class Event {
   public:
    Event(Population& population, Instance* instance);
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event();

   private:
    Population& population_;
    Instance* outer_;
  };

  explicit Population(const ObjectTypes& types) : types_(types) {}

  /// Runs its create event.
  Instance& adopt(std::unique_ptr<Instance> made, ObjectId type, Vec2 at);
  /// Runs its destroy event.
  void destroy(Instance& instance);
  void set_active(Instance& instance, bool active);
  /// Frees the instances that are gone.
  void sweep();
  /// Frees them all, running no events.
  void clear();

  /// Null once it is freed.
  Instance* find(InstanceId id) const;
  /// Empty for an unknown type. Its address never changes.
  const Family& family(ObjectId type);
  const Family& everyone() const { return everyone_; }

  bool in_event() const { return event_depth_ > 0; }
  Instance* running() const { return running_; }

  /// To be called with every instance that game code is given.
  void hand_out(const Instance& instance) { index_.watch(slot_of(instance.id())); }
  void hand_out_all() { index_.watch_all(); }

  /// Calls `visit(Instance&)` for the active instances of `type` that may touch `area`, in no
  /// particular order, until it returns false.
  template <class Visit>
  void search(ObjectId type, const Rect& area, Visit visit);

 private:
  /// An id is a serial number above a slot number, so that it both rises and finds its instance.
  static constexpr int slot_bits = 24;
  /// Testing so few instances outright is quicker than bringing the index up to date.
  static constexpr int few = 3;

  static std::size_t slot_of(InstanceId id) {
    return static_cast<std::uint64_t>(id) & ((std::uint64_t{1} << slot_bits) - 1);
  }

  std::size_t take_slot();
  /// The eldest ancestor.
  ObjectId lineage_of(ObjectId type) const;
  Family& family_of_declared(ObjectId type);
  template <class Action>
  void for_each_family(const Instance& instance, Action action);
  void count_as_active(const Instance& instance, int change);
  void retire(Instance& instance);

  const ObjectTypes& types_;
  Family everyone_;
  const Family nobody_{};
  std::vector<std::unique_ptr<Family>> families_;  ///< by type number
  SpatialIndex index_;
  std::vector<std::size_t> free_slots_;
  std::vector<Instance*> gone_;
  std::vector<std::unique_ptr<Instance>> slots_;
  std::uint64_t made_ = 0;
  Instance* running_ = nullptr;
  int event_depth_ = 0;
};

template <class Visit>
void Population::search(ObjectId type, const Rect& area, Visit visit) {
  const Family& kin = family(type);
  if (kin.active == 0) return;
  const bool indexed = std::ssize(kin.members) > few;
  if (indexed) {
    if (!in_event()) hand_out_all();
    index_.refresh();
  }
  if (indexed && SpatialIndex::search_cost(area) < std::ssize(kin.members)) {
    const auto wanted = [&](ObjectId found) {
      return type == any_object || types_.is_a(found, type);
    };
    index_.search(area, type == any_object ? any_object : lineage_of(type), wanted, visit);
    return;
  }
  for (Instance* member : kin.members) {
    const bool near = indexed ? index_.may_touch(slot_of(member->id()), area) : member->is_active();
    if (near && !visit(*member)) return;
  }
}

}  // namespace rt
