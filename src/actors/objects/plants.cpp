/*
 * Sets up the plants and flies the butterfly. Grass gets a random look, sway speed and shade, and
 * turns to still stubble when it is cut or its alarm fires. Shrooms and moss replace themselves
 * with dropped items as soon as they are created. The butterfly derives its speed, size and
 * picture from one wing-beat phase, and a repeating alarm decides when it turns back toward M.
 */
#include "actors/objects/plants.h"

#include <algorithm>

#include "actors/objects/floor_items.h"
#include "asset_numbers.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

struct GrassLook {
  rt::SpriteId uncut;
  rt::SpriteId cut;
};

constexpr GrassLook grass_looks[] = {
    {Spr::grass_tall_spr, Spr::grass_tall_cut_spr},
    {Spr::grass_tuft_spr, Spr::grass_tuft_cut_spr},
    {Spr::grass_fern_spr, Spr::grass_fern_cut_spr},
};
constexpr Colour moss_green = rt::rgb(119, 163, 67);

void wear(grass& tuft, const GrassLook& look) {
  tuft.sprite_index = tuft.uncut_sprite = look.uncut;
  tuft.cut_sprite = look.cut;
}

dropped_item& become_item(rt::Instance& plant) {
  constexpr Vec2 raised{0, -7};
  plant.destroy();
  return item_drop(plant.sprite_index, plant.position() + raised);
}

}  // namespace

void grass::on_create() {
  constexpr double slowest = 1.5 / 15, fastest = 2.0 / 15;
  constexpr double darkest = 0.5;
  constexpr double blade_height = 12;
  wear(*this, rt::rng().element(grass_looks));
  base_ispeed = rt::rng().real(slowest, fastest);
  image_blend = rt::darkened(moss_green, rt::rng().real(darkest));
  rindex(*this);
  // Uncut grass sorts as if it stood 12 pixels lower: at y = 100 its depth is -112, and cutting
  // brings it to -100.
  depth = -y - blade_height;
}

void grass::on_alarm(int slot) {
  flammable_class::on_alarm(slot);
  cut_down();
  image_blend = Col::grey;
}

// Clears base_ispeed along with the current speed, so a speed taken from it later keeps the
// stubble still.
void grass::cut_down() {
  sprite_index = cut_sprite;
  image_speed = base_ispeed = 0;
  depth = -y;
}

void cave_grass::on_create() {
  constexpr int butterfly_odds = 6;
  grass::on_create();
  if (risk(butterfly_odds)) rt::spawn<butterfly>(position() + half_cell);
}

void blood_weed::on_create() {
  grass::on_create();
  // Must follow grass::on_create, which picks a random look that this replaces; the sway speed and
  // shade from there remain.
  wear(*this, {Spr::blood_weed_spr, Spr::blood_weed_cut_spr});
}

void cave_shroom::on_create() { become_item(*this).image_speed = 1.0 / 6; }

void cave_moss::on_create() {
  dropped_item& moss = become_item(*this);
  moss.image_speed = 0;
  moss.image_angle = 90 * rrandom(3);
}

void butterfly::on_create() {
  image_speed = 0;
  direction = rt::rng().real(360);
  Dalarm[homing_alarm] = homing_ticks;
}

void butterfly::on_step() {
  constexpr double beat_per_tick = 15, unsteadiness = 10;  // degrees
  constexpr double slowest = 0.1, swelling = 0.5;
  constexpr double frames_per_degree = 0.02;
  constexpr double flying_height = 13;
  Delta_Alarm_Step_Basic(*this, Dalarm, homing_alarm);
  // The random wobble is drawn once per whole tick instead of being scaled by the time factor, so
  // the loop may run several times or not at all in a step.
  for (int tick = 0; tick < timing().TF_update; ++tick) {
    mspeed = wrap360(mspeed + beat_per_tick + drandom(unsteadiness));
    direction += drandom(unsteadiness);
  }

  // Brings a value between -1 and 1 into 0 to 1. The speed then runs from 0.1 to 1.1 pixels a tick
  // and the scale from 1 to 1.5.
  const double stroke = (xvector(mspeed) + 1) / 2;
  image_angle = direction;
  speed = (stroke + slowest) * time_factor();
  image_scale = Vec2{1, 1} * (1 + stroke * swelling);
  // The picture follows the beat as far as time lets it: in still time the wings spread.
  image_index = rt::nearest_int(mspeed * frames_per_degree * time_factor()) % image_number();
  depth = -y - flying_height;
}

void butterfly::on_user_event(int /*number*/) {
  constexpr double leash = 100;  // from this far it always turns back
  constexpr double pixels_per_chance = 10;
  // Rearmed before the early return, so the check keeps repeating even while M is empty.
  Dalarm[homing_alarm] = homing_ticks;
  if (!M) return;
  // The slack shrinks with distance, and so does the range of the draw: 60 pixels away leaves 40
  // and draws rrandom(4), while 100 or more leaves 0 and the turn is certain.
  const double slack = std::max(leash - rt::distance(position(), M->position()), 0.0);
  if (rrandom(rt::floor_int(slack / pixels_per_chance)) == 0) {
    direction = rt::direction_to(position(), M->position());
  }
}

}  // namespace mv
