/*
 * Runs a few objects that work apart from one another: a book that shows its pages on the HUD, a
 * wall that takes its candles with it, a core drawn in layers and a ball to strike. The book goes
 * from closed through opening, open and closing, moved on partly by its step and partly by the end
 * of its animation.
 */
#include "actors/objects/fixtures.h"

#include "asset_numbers.h"
#include "core/chance.h"
#include "core/colours.h"
#include "core/numbers.h"
#include "core/queries.h"
#include "effects/scene.h"
#include "runtime/collision/collisions.h"
#include "runtime/collision/movement.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"

namespace mv {

void Tutorial_Book::on_step() {
  constexpr double reading_distance = 20;
  constexpr double page_speed = 0.5;  // frames a step
  const bool reader_near = any_within(Obj::player, position(), reading_distance);
  // The reader's distance counts only while the book is closed or open. Someone who leaves during
  // the opening still gets the pages, and the next step then starts the closing.
  if (stage == Stage::closed && reader_near) {
    stage = Stage::opening;
    sprite_index = Spr::book_opening_spr;
    image_index = 0;
    image_speed = page_speed;
  } else if (stage == Stage::open && !reader_near) {
    stage = Stage::closing;
    image_speed = -page_speed;
    hud().show_book = false;
  } else if (stage == Stage::closing && rt::nearest(image_index) == 0) {
    stage = Stage::closed;
    sprite_index = Spr::book_closed_spr;
    image_speed = page_speed;
  }
}

void Tutorial_Book::on_animation_end() {
  if (stage != Stage::opening) return;
  stage = Stage::open;
  image_index = image_number() - 1;
  image_speed = 0;
  hud().show_book = true;
  std::ranges::copy(page, hud().page.begin());
}

void wall::on_destroy() {
  // During a teardown the wall goes without touching its candles or editing the map.
  if (flow().tearing_down) return;
  const Cell cell = cell_at(position());
  for (rt::Instance& pair : rt::instances_of(Obj::candles)) {
    if (cell_at(pair.position()) == cell) pair.destroy();
  }
  remove_wall(cell);
}

void magic_core_basic::on_draw() {
  const auto draw = [this](rt::SpriteId layer, double frame, Colour tint) {
    rt::gfx().draw_sprite(layer, position(), {.frame = frame, .colour = tint});
  };
  if (activated) {
    // One run of the frames is a full turn, so the tint ends where it began and the loop shows no
    // jump; the middle frame stands at 180 degrees.
    const double share = (xvector(image_index / image_number() * 360) + 1) / 2;
    draw(Spr::magic_core_pulse_spr, image_index, rt::mix(Col::cyan, Col::green, share));
  }
  draw(sprite_index, 0, image_blend);
  draw(Spr::magic_core_nucleus_spr, image_index, activation_color());
}

void magic_core::on_create() {
  magic_core_basic::on_create();
  image_blend = new_color1;
}

void magic_core::on_input() {
  if (rt::input().pressed(rt::Key::right)) activated = !activated;
}

void TR_sphere::on_create() {
  constexpr int any_tint = 100000000;  // drawn by its low 24 bits, as every colour is
  image_blend = Colour{static_cast<std::uint32_t>(rrandom(any_tint))};
  friction = 0.15;
}

void TR_sphere::on_step() { rt::bounce(*this); }

void TR_sphere::on_collisions() {
  constexpr double knock = 2;  // pixels a step
  for (const rt::Instance& striker : rt::touching(*this, Obj::striker_basic)) {
    // The speed is set and not added to, so a striker that stays in contact can't push the ball
    // beyond 2.
    direction = striker.direction;
    speed = knock;
  }
}

}  // namespace mv
