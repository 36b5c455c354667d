/*
 * Keeps each instance in a numbered slot and, beside the slots, in lists by type and a spatial
 * index that have to agree with them. Making an instance enters it in all of these before its
 * create event runs. Destroying one only marks it and lowers the active counts, so pointers and
 * lists stay usable until `sweep` removes and frees it. `Event` tracks whose code is running and
 * how deep events nest.
 */
#include "runtime/world/population.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace rt {

// The instance that was running is kept so that the destructor can restore it. Only an outermost
// event is announced to the index.
Population::Event::Event(Population& population, Instance* instance)
    : population_(population), outer_(std::exchange(population.running_, instance)) {
  if (population.event_depth_++ == 0) population.index_.begin_event();
  if (instance) population.hand_out(*instance);
}

Population::Event::~Event() {
  population_.running_ = outer_;
  --population_.event_depth_;
}

// Visits the list of everyone, then the type's own and each ancestor's, so `object_` must be set
// before.
template <class Action>
void Population::for_each_family(const Instance& instance, Action action) {
  action(everyone_);
  for (ObjectId type = instance.object_; type != ObjectId::none; type = types_[type].parent) {
    action(family_of_declared(type));
  }
}

ObjectId Population::lineage_of(ObjectId type) const {
  for (ObjectId parent = types_[type].parent; parent != ObjectId::none;
       parent = types_[type].parent) {
    type = parent;
  }
  return type;
}

Instance& Population::adopt(std::unique_ptr<Instance> made, ObjectId type, Vec2 at) {
  // An undeclared type throws here, before a slot is taken.
  const ObjectInfo& info = types_[type];
  if (!in_event()) hand_out_all();
  const std::size_t slot = take_slot();
  Instance& instance = *(slots_[slot] = std::move(made));
  // The third instance made, put in slot 2, gets 3 << 24 | 2 = 50331650. Later ones get greater
  // ids whatever their slot.
  instance.id_ = static_cast<InstanceId>(++made_ << slot_bits | slot);
  instance.object_ = type;
  instance.move_to(at);
  instance.start = at;
  instance.previous = at;
  if (instance.sprite_index == SpriteId::none) instance.sprite_index = info.sprite;

  for_each_family(instance, [&](Family& kin) {
    kin.members.push_back(&instance);
    ++kin.active;
  });
  index_.add(slot, instance, lineage_of(type));

  const Event event(*this, &instance);
  instance.on_create();
  return instance;
}

void Population::destroy(Instance& instance) {
  if (instance.gone_) return;
  if (!in_event()) hand_out_all();
  // Marked before the event, so a nested destroy of the same instance returns at once and
  // `on_destroy` runs once.
  retire(instance);
  const Event event(*this, &instance);
  instance.on_destroy();
}

void Population::retire(Instance& instance) {
  if (instance.active_) count_as_active(instance, -1);
  instance.gone_ = true;
  gone_.push_back(&instance);
}

void Population::set_active(Instance& instance, bool active) {
  if (instance.gone_ || instance.active_ == active) return;
  instance.active_ = active;
  count_as_active(instance, active ? 1 : -1);
  hand_out(instance);
}

void Population::count_as_active(const Instance& instance, int change) {
  for_each_family(instance, [change](Family& kin) { kin.active += change; });
}

void Population::sweep() {
  // A destructor may destroy further instances.
  while (!gone_.empty()) {
    const std::vector<Instance*> leaving = std::exchange(gone_, {});
    std::vector<Family*> bereaved;
    for (const Instance* instance : leaving) {
      for_each_family(*instance, [&](Family& kin) {
        if (std::ranges::find(bereaved, &kin) == bereaved.end()) bereaved.push_back(&kin);
      });
    }
    // The lists are purged while the instances still exist, since `is_gone` reads them.
    for (Family* kin : bereaved) std::erase_if(kin->members, std::mem_fn(&Instance::is_gone));

    for (const Instance* instance : leaving) {
      const std::size_t slot = slot_of(instance->id());
      index_.remove(slot);
      slots_[slot].reset();
      // Released only after the destructor has run, so that an instance made by it cannot take the
      // slot being emptied.
      free_slots_.push_back(slot);
    }
  }
}

void Population::clear() {
  // Newest first, as objects in a scope are.
  std::for_each(everyone_.members.rbegin(), everyone_.members.rend(), [this](const auto& member) {
    if (!member->gone_) retire(*member);
  });
  sweep();
}

Instance* Population::find(InstanceId id) const {
  const std::size_t slot = slot_of(id);
  Instance* instance = slot < slots_.size() ? slots_[slot].get() : nullptr;
  // Slots are reused: an old id with serial 1 must not find the instance with serial 5 now in its
  // slot.
  return instance && instance->id_ == id ? instance : nullptr;
}

const Population::Family& Population::family(ObjectId type) {
  if (type == any_object) return everyone_;
  return types_.exists(type) ? family_of_declared(type) : nobody_;
}

Population::Family& Population::family_of_declared(ObjectId type) {
  // Asking first for type 5 makes families 0 to 5. Growth moves the pointers and not the families,
  // so references to them hold.
  const auto number = static_cast<std::size_t>(type);
  while (families_.size() <= number) families_.push_back(std::make_unique<Family>());
  return *families_[number];
}

std::size_t Population::take_slot() {
  if (free_slots_.empty()) {
    slots_.emplace_back();
    return slots_.size() - 1;
  }
  const std::size_t slot = free_slots_.back();
  free_slots_.pop_back();
  return slot;
}

}  // namespace rt
