/*
 * Steers a sprite along its cells by setting direction and speed each step, and draws cell markers
 * in GUI coordinates at the room's scale.
 */
#include "app/debug/debug_objects.h"

#include "core/display.h"
#include "core/timing.h"
#include "effects/particles.h"
#include "runtime/graphics/graphics.h"

namespace mv {

void debug_sprite::on_step() {
  constexpr int sparks = 2;
  constexpr double pace = 1.25;  // pixels a tick
  constexpr double near_enough = 4;
  // Catches an empty list before `path_list` is indexed.
  if (!on_path()) return destroy();
  if (timing().even_tick()) Pburst(psys_above, position(), Fx::magic_core, sparks);

  const Vec2 node = centre_of(path_list[current_node]);
  direction = rt::direction_to(position(), node);
  speed = pace * time_factor();
  if (rt::distance(position(), node) >= near_enough) return;
  // With -1, a walk from node 2 takes 2, 1, 0 and ends at -1.
  current_node += reverse;
  if (!on_path()) destroy();
}

void debugging_point::draw_marker() const {
  rt::gfx().draw_sprite(sprite_index, room_to_gui(position() + half_cell),
                        {.scale = display().room_pixel(), .colour = mcolor});
}

}  // namespace mv
