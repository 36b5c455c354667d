// The order of a frame up to its drawing.

#include "runtime/particles/particles.h"
#include "runtime/world/population.h"
#include "runtime/world/world.h"

#include <utility>

namespace rt {
namespace {

// An alarm set to 2 rings on the second pass. Its slot is idle again before the handler runs, so
// the handler can set it anew; a higher slot that it sets is counted down in this same pass.
void count_down_alarms(Instance& instance) {
  for (int slot = 0; slot < Instance::alarm_count; ++slot) {
    int& frames = instance.alarm[slot];
    if (frames < 0 || --frames > 0) continue;
    // An alarm set to 0 lapses without ringing.
    if (std::exchange(frames, Instance::idle) == 0) instance.on_alarm(slot);
    // An instance that its handler made inactive keeps its other alarms where they stand.
    if (!instance.is_active()) return;
  }
}

void apply_motion(Instance& instance) {
  constexpr double full_turn = 360;
  if (instance.direction < 0 || instance.direction >= full_turn) {
    // The inner remainder keeps its sign, so a turn is added and any excess taken off again: -90
    // becomes 270, and 400 becomes 40.
    instance.direction = std::fmod(std::fmod(instance.direction, full_turn) + full_turn, full_turn);
  }
  if (instance.friction != 0) {
    // Friction brings to rest but does not reverse: with friction 1, speed -3 becomes -2 and speed
    // 0.5 becomes 0.
    const double slowed = std::max(0.0, std::abs(instance.speed) - instance.friction);
    instance.speed = sign(instance.speed) * slowed;
  }
  if (instance.gravity != 0) {
    const Vec2 pull = along(instance.gravity_direction, instance.gravity);
    instance.set_velocity(instance.velocity() + pull);
  }
  if (instance.speed != 0) instance.move_by(instance.velocity());
}

void animate(Instance& instance) {
  if (instance.image_speed == 0) return;
  instance.image_index += instance.image_speed;
  const int frames = instance.image_number();
  if (frames == 0 || (instance.image_index >= 0 && instance.image_index < frames)) return;
  // Flooring wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5. Several laps at
  // once still give one `on_animation_end`.
  instance.image_index -= std::floor(instance.image_index / frames) * frames;
  instance.on_animation_end();
}

}  // namespace

// Gone instances stay in the list until a sweep, so indices remain valid during the loop. Each
// event closes with its iteration, which lets the call at the end carry out what the events asked
// for.
template <class Event>
void World::for_each_instance(Event event) {
  const std::vector<Instance*>& members = population_->everyone().members;
  // By index: events add to the list. The newcomers join in from the next phase on.
  for (std::size_t index = 0, count = members.size(); index < count && !interrupted(); ++index) {
    Instance& instance = *members[index];
    if (!instance.is_active()) continue;
    const Population::Event running(*population_, &instance);
    event(instance);
  }
  settle_in_frame();
}

void World::settle_in_frame() {
  if (!interrupted()) return;
  // Set before `settle` clears the request, so that `interrupted` stays true and the remaining
  // phases skip the new room's instances.
  frame_dropped_ = true;
  settle();
}

void World::step() {
  frame_dropped_ = false;
  settle();
  if (ended_) return;
  // Done before any phase walks the lists, as it takes members out of them.
  population_->sweep();
  population_->hand_out_all();

  const std::vector<Instance*>& members = population_->everyone().members;
  for (Instance* instance : members) instance->previous = instance->position();
  // Ids rise, so whatever is made from here on has a greater one.
  const InstanceId newest = members.empty() ? InstanceId::none : members.back()->id();

  for_each_instance([](Instance& instance) { instance.on_begin_step(); });
  for_each_instance(count_down_alarms);
  for_each_instance([](Instance& instance) { instance.on_input(); });
  for_each_instance([](Instance& instance) { instance.on_step(); });
  for_each_instance(apply_motion);
  for_each_instance([](Instance& instance) { instance.on_collisions(); });
  for_each_instance([](Instance& instance) { instance.on_end_step(); });
  // What was made in this frame shows its first picture before it animates.
  for_each_instance([newest](Instance& instance) {
    if (instance.id() <= newest) animate(instance);
  });

  for (ParticleSystem& system : particles().systems()) {
    if (system.auto_update) system.update();
  }
}

void World::deliver(const AsyncEvent& event) {
  // A drop left over from the last step would otherwise make every instance miss the event.
  frame_dropped_ = false;
  population_->hand_out_all();
  for_each_instance([&event](Instance& instance) { instance.on_async(event); });
}

}  // namespace rt
