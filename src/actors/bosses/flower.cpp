/*
 * Runs the plant boss fight from the flower head. The head grows its leaves shortly after creation
 * and checks them on a repeating alarm: when all are drawn in they recover and the head begins to
 * swing, and when all are gone it raises the true form and a second head. From then on the true
 * form's tongue decides the fight, and its defeat calls succumb on the heads. Each step sets the
 * head's angle by stage, lets an unbeaten head shed spores and spit, then moves it on its vine.
 */
#include "actors/bosses/flower.h"

#include "actors/bosses/eyeworm.h"
#include "actors/bosses/true_form.h"
#include "core/camera.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "core/queries.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

using Stage = Flora_Demora::Stage;

constexpr double head_damage = 15;
constexpr double under_the_true_form = 2;  // depth
constexpr int leaf_count = 5;
constexpr double wobble = 2;  // pixels
constexpr double mouth_distance = 16;

// In frames.
constexpr int sprouting_time = 5;
constexpr int first_stage_check = 60;
constexpr int stage_check_interval = 150;
constexpr int dying_time = 120;

/// How a head swings on its vine, in pixels and in degrees a step.
struct Sweep {
  double maxreach = 0;
  double stretching_speed = 0;
  double rotating_speed = 0;
};
// Indexed by Stage, so the rows must keep the enum's order. The rooted row is all zeros, which
// holds the head within its wobble of the root.
constexpr EnumArray<Stage, Sweep, 4> sweeps{{{
    {},
    {.maxreach = 80, .stretching_speed = 8, .rotating_speed = 3},
    {.maxreach = 70, .stretching_speed = 7, .rotating_speed = 2.25},
    {.maxreach = 50, .stretching_speed = 3, .rotating_speed = 1},
}}};

}  // namespace

Flora_Demora::Flora_Demora()
    : JawedPart(head_damage, {.opening = Spr::flora_head_opening_spr,
                              .open = Spr::flora_head_open_spr,
                              .dying = Spr::flora_head_dying_spr}) {}

void Flora_Demora::on_create() {
  // Must precede the base call, which takes the root from the position. A twin spawned at root -
  // half_cell thus gets the same root.
  move_by(half_cell);
  JawedPart::on_create();
  depth = -y + under_the_true_form;
  for (double* phase : {&xang, &yang, &zang}) *phase = rt::rng().real(360);
  // The leaves sprout at 5 frames and the first check comes at 60. A check before they exist would
  // find the list empty and raise the true form at once.
  alarm[stage_check] = first_stage_check;
  alarm[sprout] = sprouting_time;
}

void Flora_Demora::on_destroy() {
  constexpr int puffs = 25;
  if (flow().tearing_down) return;
  Pburst(psys_above, position(), Fx::boss_large_smoke, puffs);
  auto& husk = rt::spawn<dead_flower>(position());
  husk.image_angle = image_angle;
  husk.depth = depth;
  for (True_Flora_Demora& form : rt::instances_of<True_Flora_Demora>()) form.outlive_head();
}

void Flora_Demora::on_alarm(int slot) {
  switch (slot) {
    case sprout: return grow_leaves();
    case stage_check: return check_stage();
    // Caught here because the base class ignores its alarms once the part has withered.
    case die: return destroy();
    default: return JawedPart::on_alarm(slot);
  }
}

void Flora_Demora::succumb() {
  stage = Stage::beaten;
  wither();
  alarm[die] = dying_time;
}

// Weapons are not tested for: the head is beaten only through succumb.
void Flora_Demora::touch() {
  if (stage != Stage::beaten) strike_creatures();
}

// Gives 150 to 450 frames before the true form rises, and 300 to 900 after.
int Flora_Demora::mouth_interval() {
  return stage < Stage::twinned ? random_wait(150, 10) : random_wait(300, 20);
}

void Flora_Demora::grow_leaves() {
  for (int index = 0; index < leaf_count; ++index) {
    auto& leaf = rt::spawn<FD_leaf>(root);
    leaf.reach_angle = index * 360.0 / leaf_count;
    leaves_.emplace_back(leaf);
  }
  rt::spawn(Obj::FD_juice, root - half_cell);
  rt::spawn(Obj::invisible_light, root);
}

void Flora_Demora::check_stage() {
  if (stage >= Stage::twinned) return;
  alarm[stage_check] = stage_check_interval;
  // A leaf that rests out of view is still alive.
  std::erase_if(leaves_, [](Handle<FD_leaf> leaf) { return !leaf.get_even_inactive(); });
  if (leaves_.empty()) return raise_true_form();

  const auto killed =
      std::ranges::count_if(leaves_, [](Handle<FD_leaf> leaf) { return leaf->retracting; });
  // Five leaves with one strike each all recover here. After that a struck leaf dies and drops off
  // the list, so the count no longer reaches five and the fight waits for the list to empty.
  if (killed < leaf_count) return;
  for (const Handle<FD_leaf> leaf : leaves_) {
    if (leaf->recover()) stage = Stage::sweeping;
  }
}

void Flora_Demora::raise_true_form() {
  auto& twin = rt::spawn<Flora_Demora>(root - half_cell);
  twin.stage = stage = Stage::twinned;
  // The twin must not grow leaves of its own. As it is already twinned, its first stage check
  // returns without rearming.
  twin.alarm[sprout] = idle;
  twin.reach_angle = wrap360(reach_angle + 180);
  rt::spawn<True_Flora_Demora>(root);
  hud().show_boss_health = true;
}

void Flora_Demora::Flora_Demora_Step() {
  follow_stage();
  if (stage != Stage::beaten) {
    rouse();
    shed_spores();
    ++vine_cyc;
    if (mouth_open()) spit();
  }
  sway();
}

void Flora_Demora::follow_stage() {
  constexpr double tremble = 0.5;  // degrees
  switch (stage) {
    case Stage::rooted:
      if (risk(2)) return turn_toward_player();
      image_angle += drandom(tremble);
      return;
    case Stage::sweeping: image_angle = reach_angle + wobble * xvector(xang); return;
    case Stage::twinned: return turn_toward_player();
    case Stage::beaten:
      image_angle = reach_angle;
      Pburst(psys_above, position(), Fx::boss_smoke);
      return hold_death_scene();
  }
}

// Each beaten head repeats this every step, so the true form can release the camera and the bars
// only after the heads are gone.
void Flora_Demora::hold_death_scene() {
  rt::audio().stop(Snd::boss_music);
  rt::world().activate_all();
  rt::destroy_all<FD_eyeworm>();
  camera().view_target = rt::first_of<True_Flora_Demora>();
  screen_effects().bar_shift_speed = death_scene_bar_speed;
  hud().show_boss_health = false;
}

void Flora_Demora::rouse() {
  constexpr double earshot = 80;
  if (roused_ || !any_within(Obj::player, root, earshot)) return;
  roused_ = true;
  Play_Background_Music(Snd::boss_music);
}

void Flora_Demora::shed_spores() const {
  constexpr Rect air{-64, -96, 64, 0};
  Pburst(psys_above, air.moved(position()), Fx::spore, rrandom(1));
}

void Flora_Demora::spit() {
  constexpr int most_eyeworms = 20;
  constexpr int eyeworm_odds = 11, spittle_odds = 6;
  constexpr double pulse = 0.15;
  if (rt::count_of<FD_eyeworm>() >= most_eyeworms) return snap_shut();

  if (risk(eyeworm_odds)) {
    auto& worm = rt::spawn<FD_eyeworm>(ahead(mouth_distance));
    worm.launch(image_angle + drandom(spray_fan));
  }
  if (risk(spittle_odds)) {
    // The leaves use the same spray type, so its direction is set anew just before each burst.
    PST[Fx::boss_green_spray].direction = {image_angle - spray_fan, image_angle + spray_fan};
    Pburst(psys_above, ahead(mouth_distance), Fx::boss_green_spray);
  }
  image_scale = Vec2{1, 1} * (1 + pulse * xvector(zang));
}

void Flora_Demora::sway() {
  constexpr double wobble_drift = 20;  // degrees a step
  const Sweep& sweep = sweeps[stage];
  maxreach = sweep.maxreach;
  stretching_speed = sweep.stretching_speed;
  rotating_speed = sweep.rotating_speed;
  // Losing 1% a step slows the phase as it grows: at speed 8, 100 goes to 106.92 and 300 to
  // 304.92. At speed 3 gain and loss balance at 297, so a beaten head settles toward a nearly full
  // stretch instead of cycling.
  reach = wrap360((reach + stretching_speed) * slackening);
  reach_angle = wrap360(reach_angle + rotating_speed);

  xang = wrap360(xang + drandom(wobble_drift));
  yang = wrap360(yang + drandom(wobble_drift));
  zang = wrap360(zang + 1);
  move_to(vine_end() + Vec2{xvector(xang), yvector(yang)} * wobble);
}

}  // namespace mv
