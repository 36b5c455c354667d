/*
 * Keeps the rooms in order and replaces the instances when the current room changes. A room change
 * or the game's end is first only recorded; `settle` carries it out at once when no event is
 * running, and otherwise it waits for a later call between events. Entering a room frees the old
 * instances, sets the view and then makes the new ones. Activation is passed on to the population,
 * which keeps the counts.
 */
#include "runtime/world/world.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"
#include "runtime/world/population.h"

namespace rt {

// The population keeps a reference to the types, so they are made first and die last.
World::World()
    : types_(std::make_unique<ObjectTypes>()), population_(std::make_unique<Population>(*types_)) {}

World::~World() { free_instances(); }

RoomId World::add_room(Room room) {
  // A deque keeps references to earlier rooms valid as it grows.
  rooms_.push_back(std::move(room));
  return static_cast<RoomId>(rooms_.size() - 1);
}

Room& World::room(RoomId id) {
  const auto index = static_cast<std::size_t>(id);
  // `RoomId::none` turns into a huge index and is rejected here too.
  if (index >= rooms_.size()) throw std::out_of_range("there is no such room");
  return rooms_[index];
}

RoomId World::find_room(std::string_view name) const {
  const auto found = std::ranges::find(rooms_, name, &Room::name);
  return found == rooms_.end() ? RoomId::none : static_cast<RoomId>(found - rooms_.begin());
}

const Room& World::room() const {
  static const Room nowhere;
  return room_id_ == RoomId::none ? nowhere : rooms_[static_cast<std::size_t>(room_id_)];
}

Rect World::port() const {
  const bool given = view_.port.width() > 0 && view_.port.height() > 0;
  return given ? view_.port : Rect::at({}, gfx().window_size());
}

Vec2 World::window_to_room(Vec2 point) const {
  if (view_.size == Vec2{}) return point;
  // With a view of 320x180 at (100, 50) filling a 640x360 port at the origin, window point (64,
  // 36) is room point (132, 68).
  return view_.position + (point - port().corner()) * view_.size / port().size();
}

Vec2 World::room_to_window(Vec2 point) const {
  // A view without a size would mean dividing by zero below.
  if (view_.size == Vec2{}) return point;
  return port().corner() + (point - view_.position) * port().size() / view_.size;
}

void World::goto_room(RoomId id) {
  static_cast<void>(room(id));  // throws now, where the caller can be seen
  next_room_ = id;
  settle();
}

bool World::has_next_room() const { return static_cast<int>(room_id_) + 1 < std::ssize(rooms_); }

// From the last room this throws, as `goto_room` checks the number.
void World::goto_next_room() { goto_room(static_cast<RoomId>(static_cast<int>(room_id_) + 1)); }

void World::end_game() {
  ending_ = true;
  settle();
}

// Loops because entering a room may ask for another. A pending end takes precedence over a pending
// room.
void World::settle() {
  if (population_->in_event()) return;
  while (!ending_ && next_room_ != RoomId::none) enter(std::exchange(next_room_, RoomId::none));
  if (ending_ && !ended_) finish_game();
}

void World::enter(RoomId id) {
  free_instances();
  gfx().tiles().clear();
  room_id_ = id;
  const Room entered = room(id);  // a copy: the events below may edit the definition
  view_ = entered.view;
  if (view_.size == Vec2{}) view_.size = entered.size;

  // Held open for the whole setup, so a room change asked for by a create event waits until the
  // placements are made and `on_enter` has run.
  const Population::Event event(*population_, nullptr);
  for (const Placement& placement : entered.instances) spawn(placement.object, placement.at);
  if (entered.on_enter) entered.on_enter();
}

void World::finish_game() {
  // Set first, so that a further `settle` cannot run the end events again.
  ended_ = true;
  for (Instance& instance : instances_of(any_object)) {
    const Population::Event event(*population_, &instance);
    instance.on_game_end();
  }
}

void World::free_instances() {
  population_->clear();
  // The surface may have died with its owner, so the view goes back to the window.
  view_.surface = nullptr;
}

Instance* World::running() const { return population_->running(); }

void World::activate(Instance& instance) { population_->set_active(instance, true); }

void World::deactivate(Instance& instance) { population_->set_active(instance, false); }

// Switching alters the counts and not the list, so the loop stays valid. Gone members are ignored
// by `set_active`.
void World::activate(ObjectId type) {
  for (Instance* member : population_->family(type).members) activate(*member);
}

void World::deactivate(ObjectId type) {
  for (Instance* member : population_->family(type).members) deactivate(*member);
}

void World::activate_touching(const Rect& area) {
  for (Instance* member : population_->everyone().members) {
    if (!member->is_active() && touches(member->bbox(), area)) activate(*member);
  }
}

void World::deactivate_outside(const Rect& area, const Instance* kept) {
  for (Instance* member : population_->everyone().members) {
    if (member->is_active() && member != kept && !touches(member->bbox(), area)) {
      deactivate(*member);
    }
  }
}

// Returns a copy, which the caller can walk while instances are made or destroyed.
std::vector<Instance*> World::all_instances() const {
  std::vector<Instance*> instances = population_->everyone().members;
  std::erase_if(instances, std::mem_fn(&Instance::is_gone));
  population_->hand_out_all();
  return instances;
}

}  // namespace rt
