/*
 * Sets up props that sort by their position and mostly stand still. The table's candle is the
 * exception: its alarm plays the animation from the start and books the next one, and the
 * animation's end returns it to rest.
 */
#include "actors/objects/scenery.h"

#include "core/chance.h"
#include "core/timing.h"
#include "effects/depths.h"

namespace mv {

void rock::on_create() {
  Obstacle::on_create();
  rindex(*this);
}

void advent_table::on_create() {
  Obstacle::on_create();
  rest();
  await_draught();
}

void advent_table::on_alarm(int /*slot*/) {
  image_index = 0;
  image_speed = 0.333;
  await_draught();
}

// Rests on the last frame, so playing from frame 0 starts a fresh flicker.
void advent_table::rest() {
  image_index = image_number() - 1;
  image_speed = 0;
}

void advent_table::await_draught() { alarm[0] = pick({60, 90, 120, 150}); }

void rug::on_create() {
  image_speed = 0;
  depth = Depth::rugs;
}

void campfire::on_create() {
  move_by(half_cell);
  // Read after the move, so it sorts by the cell's centre.
  depth = -y;
}

void campfire::on_step() {
  constexpr double frames_per_tick = 0.33;
  image_speed = frames_per_tick * time_factor();
}

void self_destruct::on_create() {
  constexpr int frames_askew = 12;
  depth = -y;
  alarm[0] = frames_askew;
}

}  // namespace mv
