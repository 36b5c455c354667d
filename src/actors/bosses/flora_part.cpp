/*
 * Holds, moves and draws what the plant boss's parts share. Holdable turns the step and collision
 * events into act and touch, which run only while game time flows. VinePart turns an angle and a
 * phase into a point and tiles the vine up to it. JawedPart keeps the state of the jaws in the
 * current sprite: alarms start the opening or closing animation, and its end settles what follows.
 */
#include "actors/bosses/flora_part.h"

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "runtime/collision/collisions.h"
#include "runtime/graphics/graphics.h"

namespace mv {

// Acts only when the freeze begins or ends. On release the saved values overwrite whatever was
// written to the speeds or alarms while held.
void Holdable::on_begin_step() {
  if (timing().frozen() == held_.has_value()) return;
  if (held_) {
    speed = held_->speed;
    image_speed = held_->image_speed;
    alarm = held_->alarm;
    held_.reset();
  } else {
    held_ = Momentum{speed, image_speed, alarm};
    speed = image_speed = 0;
    alarm.fill(idle);
  }
}

void Holdable::on_step() {
  if (!held_) act();
}

void Holdable::on_collisions() {
  if (!held_) touch();
}

FloraPart::FloraPart(double harm) {
  damage = harm;
  faction = Factions::plant_boss;
}

bool FloraPart::strike_creatures() {
  const auto victims = rt::touching<entity>(*this);
  for (entity& victim : victims) Deal_Damage(*this, victim);
  return !victims.empty();
}

bool FloraPart::struck() const { return rt::hits(rt::Placed(*this), Obj::striker_basic); }

void FloraPart::turn_toward_player() {
  constexpr double rot_speed = 1.5;  // degrees a step
  const entity* prey = player_entity();
  if (prey == nullptr) return;
  const double turn = rt::turn_between(image_angle, rt::direction_to(position(), prey->position()));
  image_angle += std::clamp(turn, -rot_speed, rot_speed);
}

// Maps the phase to a share of maxreach: with maxreach 80, a reach of 0 gives 40 pixels, 90 gives
// 0 and 270 gives 80.
Vec2 VinePart::vine_end() const {
  return root + unit_vector(reach_angle) * ((yvector(reach) + 1) / 2 * maxreach);
}

void VinePart::on_draw() {
  const Vec2 span = position() - root;
  const double natural_segments = rt::length(span) / rt::sprites().size(vine).x;
  // Rounding up and squeezing makes whole tiles fit: 40 pixels of a 16-pixel sprite are 2.5 tiles,
  // drawn as 3 at scale 0.83. A zero span draws none, so nothing is divided by zero.
  const double segments = std::ceil(natural_segments);
  for (double segment = 0; segment < segments; ++segment) {
    rt::gfx().draw_sprite(vine, root + span * (segment / segments),
                          {.frame = vine_cyc,
                           .scale = {natural_segments / segments, vthick},
                           .angle = rt::direction_to(root, position())});
  }
  draw_self();
}

void JawedPart::on_create() {
  constexpr int first_wait = 300, first_wait_beats = 5;
  VinePart::on_create();
  snap_shut();
  alarm[open_mouth] = random_wait(first_wait, first_wait_beats);
}

void JawedPart::on_alarm(int slot) {
  constexpr double jaw_speed = 0.2;
  if (withered()) return;
  if (slot == open_mouth) {
    show(looks_.opening, 0, jaw_speed);
    alarm[open_mouth] = mouth_interval();
  } else if (slot == close_mouth) {
    show(looks_.opening, rt::sprites().frame_count(looks_.opening) - 1, -jaw_speed);
  }
}

// Opening and closing play the same sprite, so the sign of the speed tells them apart. The gaping
// sprite may loop without restarting the close alarm.
void JawedPart::on_animation_end() {
  constexpr double gaping_speed = 0.4;
  constexpr int gaping_frames = 60;
  if (sprite_index != looks_.opening) return;
  if (image_speed < 0) return show(looks_.opening, 0, 0);
  show(looks_.open, 0, gaping_speed);
  alarm[close_mouth] = gaping_frames;
}

int JawedPart::random_wait(int least, int most_beats) {
  constexpr int beat = 30;
  return least + beat * rrandom(most_beats);
}

void JawedPart::snap_shut() {
  show(looks_.opening, 0, 0);
  // A close alarm left running would play the closing animation on jaws already shut.
  alarm[close_mouth] = idle;
}

void JawedPart::wither() {
  show(looks_.dying, 0, wilting_speed);
  vine = Spr::flora_vine_withered_spr;
}

void JawedPart::show(rt::SpriteId sprite, double frame, double frames_per_step) {
  sprite_index = sprite;
  image_index = frame;
  image_speed = frames_per_step;
}

}  // namespace mv
