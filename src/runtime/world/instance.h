#pragma once

#include <array>
#include <cstdint>

#include "runtime/colour.h"
#include "runtime/ids.h"
#include "runtime/math.h"
#include "runtime/world/handle.h"

namespace rt {

struct AsyncEvent;

/// Something in a room. An object type is a class derived from this one that declares
/// `static constexpr rt::ObjectId object`; its base class is the class of its parent type.
/// Keep a `Handle` to another instance, never a pointer or a reference, beyond the current event.
class Instance {
 public:
  static constexpr int alarm_count = 12;
  static constexpr int idle = -1;

  Instance() { alarm.fill(idle); }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  /// Runs at once, with position and the type's sprite set, before the maker sets any field.
  virtual void on_create() {}
  /// Runs at once on `destroy()`, but not on a room change.
  virtual void on_destroy() {}
  virtual void on_game_end() {}
  virtual void on_user_event(int /*number*/) {}
  virtual void on_async(const AsyncEvent& /*event*/) {}

  // The events of a frame, in the order they run.
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*slot*/) {}
  /// Key and mouse events: ask `input()`.
  virtual void on_input() {}
  virtual void on_step() {}
  /// After built-in motion: `for (entity& victim : touching<entity>(*this)) on_touch(victim);`
  virtual void on_collisions() {}
  virtual void on_end_step() {}
  virtual void on_animation_end() {}
  virtual void on_draw() { draw_self(); }
  virtual void on_draw_end() {}
  virtual void on_draw_gui() {}
  virtual void on_draw_gui_end() {}

  InstanceId id() const { return id_; }
  ObjectId object_index() const { return object_; }
  /// Whether its type is `ancestor` or descends from it.
  bool is_a(ObjectId ancestor) const;

  /// Runs `on_destroy`, once. The instance tests as gone at once and is freed after the frame.
  void destroy();
  bool is_gone() const { return gone_; }
  bool is_active() const { return active_ && !gone_; }

  Vec2 position() const { return {x, y}; }
  void move_to(Vec2 to) {
    x = to.x;
    y = to.y;
  }
  void move_by(Vec2 by) { move_to(position() + by); }

  /// Built-in motion as an offset per frame.
  Vec2 velocity() const { return along(direction, speed); }
  /// A zero velocity keeps the direction.
  void set_velocity(Vec2 velocity);

  /// The frame count of `sprite_index`; 0 without a sprite.
  int image_number() const;
  /// The size of `sprite_index` times the image scale.
  Vec2 sprite_size() const;
  /// The sprite whose mask it wears, if any.
  SpriteId mask() const {
    if (!collidable) return SpriteId::none;
    return mask_index == SpriteId::none ? sprite_index : mask_index;
  }
  /// The box round its scaled and turned mask; just its position when it has no mask.
  Rect bbox() const;
  void draw_self() const;

  double x = 0;
  double y = 0;
  Vec2 start;     ///< where it was made
  Vec2 previous;  ///< where it stood when this frame began

  double speed = 0;      ///< pixels per frame
  double direction = 0;  ///< degrees; brought into [0, 360) when motion is applied
  double friction = 0;   ///< speed lost per frame
  double gravity = 0;    ///< speed gained per frame along `gravity_direction`
  double gravity_direction = 270;

  SpriteId sprite_index = SpriteId::none;
  SpriteId mask_index = SpriteId::none;  ///< none: the sprite is the mask
  double image_index = 0;
  double image_speed = 1;  ///< animation frames per frame
  Vec2 image_scale{1, 1};
  double image_angle = 0;
  Colour image_blend = Col::white;
  double image_alpha = 1;
  double depth = 0;  ///< greater is drawn first
  bool visible = true;
  bool solid = false;
  bool collidable = true;  ///< false: it has no mask at all, whatever its sprite

  /// Frames until `on_alarm` runs for each slot.
  std::array<int, alarm_count> alarm;

 private:
  friend class Population;

  InstanceId id_ = InstanceId::none;
  ObjectId object_ = ObjectId::none;
  bool active_ = true;
  bool gone_ = false;
};

}  // namespace rt
