/*
 * Implements the instance methods that consult the current runtime, and splits a velocity into
 * speed and direction. Sprite figures are looked up on each call, so they follow a change of
 * `sprite_index` at once.
 */
#include "runtime/world/instance.h"

#include "runtime/collision/shape.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/population.h"
#include "runtime/world/world.h"

namespace rt {

bool Instance::is_a(ObjectId ancestor) const {
  // `any_object` is a marker for queries and no row of the table, so it is answered first.
  return ancestor == any_object || object_types().is_a(object_, ancestor);
}

void Instance::destroy() { world().population().destroy(*this); }

void Instance::set_velocity(Vec2 velocity) {
  speed = length(velocity);
  // A velocity of (3, 4) gives speed 5 and a new direction; (0, 0) points nowhere.
  if (speed > 0) direction = direction_to({}, velocity);
}

int Instance::image_number() const { return sprites().frame_count(sprite_index); }

Vec2 Instance::sprite_size() const { return sprites().size(sprite_index) * image_scale; }

Rect Instance::bbox() const {
  const auto shape = Shape::of(*this);
  return shape ? shape->bounds() : Rect::at(position(), {});
}

void Instance::draw_self() const {
  gfx().draw_sprite(sprite_index, position(),
                    {.frame = image_index,
                     .scale = image_scale,
                     .angle = image_angle,
                     .colour = image_blend,
                     .alpha = image_alpha});
}

}  // namespace rt
