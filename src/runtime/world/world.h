#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "runtime/world/instances.h"
#include "runtime/world/room.h"

namespace rt {

class ObjectTypes;
class Population;

/// The rooms, the instances of the current one, and the order of a frame.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  ObjectTypes& types() { return *types_; }
  /// For the runtime itself: game code uses "instances.h" and "collisions.h".
  Population& population() { return *population_; }

  // Rooms. Instances can be made and stepped before any room is entered, as tests do.

  /// Puts it last in the room order.
  RoomId add_room(Room room);
  /// Changes to a room's definition show when it is next entered.
  Room& room(RoomId id);
  /// The first room of that name, or `RoomId::none`.
  RoomId find_room(std::string_view name) const;
  /// The current room; an empty one before the first is entered.
  const Room& room() const;
  RoomId room_id() const { return room_id_; }
  View& view() { return view_; }
  /// The room position shown at a window position, and back.
  Vec2 window_to_room(Vec2 point) const;
  Vec2 room_to_window(Vec2 point) const;

  /// These take effect when the current event ends (at once outside any), and drop the rest of the
  /// frame. Instances and tiles vanish without destroy events. They throw for an unknown room.
  void goto_room(RoomId id);
  /// Before any room is entered, the next one is the first.
  void goto_next_room();
  void restart_room() { goto_room(room_id_); }
  bool has_next_room() const;

  /// When the current event ends, runs `on_game_end` of every active instance. No frame follows.
  void end_game();
  bool ended() const { return ended_; }

  // Frames.

  /// From the begin step to the animation end.
  void step();
  /// The draw events, between the graphics' `begin_frame` and `end_frame`.
  void draw();
  /// Whether `draw` would draw: drawing is on, the game runs and this frame changed no room.
  bool will_draw() const { return drawing_ && !ended_ && !frame_dropped_; }
  void set_drawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  /// Runs `on_async` of every active instance.
  void deliver(const AsyncEvent& event);

  /// The instance whose event is running, the innermost where they nest; or null.
  Instance* running() const;

  // Activation. It takes effect at once.

  void activate(Instance& instance);
  void deactivate(Instance& instance);
  void activate(ObjectId type);
  void deactivate(ObjectId type);
  void activate_all() { activate(any_object); }
  /// Every instance whose bounding box touches `area`.
  void activate_touching(const Rect& area);
  /// Every instance whose bounding box lies wholly outside `area`, but for `kept`.
  void deactivate_outside(const Rect& area, const Instance* kept = nullptr);
  /// Every instance that is not gone, deactivated ones too, in creation order.
  std::vector<Instance*> all_instances() const;

  /// Frees every instance, running no events. Not for use inside an event.
  void free_instances();

 private:
  /// Runs `event` for each active instance, until the frame is interrupted.
  template <class Event>
  void for_each_instance(Event event);
  bool interrupted() const { return frame_dropped_ || ending_ || next_room_ != RoomId::none; }
  /// Carries out a room change or the game's end, unless an event is running.
  void settle();
  /// The same between the phases of a frame, whose rest is then dropped.
  void settle_in_frame();
  void enter(RoomId id);
  void finish_game();
  void draw_events();
  Rect port() const;

  std::unique_ptr<ObjectTypes> types_;
  std::unique_ptr<Population> population_;
  std::deque<Room> rooms_;
  RoomId room_id_ = RoomId::none;
  RoomId next_room_ = RoomId::none;
  View view_;
  bool drawing_ = true;
  bool frame_dropped_ = false;
  bool ending_ = false;
  bool ended_ = false;
};

World& world();

}  // namespace rt
