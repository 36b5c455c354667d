/*
 * Stages the end of the plant fight: a maw whose tongue sticks out while the jaws gape and is
 * drawn in when they are not. The two hold handles to each other; the maw places the tongue each
 * step, and the tongue has the jaws shut soon after it touches something. Strikes on the tongue
 * lower the health kept in hud(). When that runs out the heads and the maw wither, the heads die
 * first, and their deaths set the alarm that ends the scene and leaves the ghost.
 */
#include "actors/bosses/true_form.h"

#include "actors/bosses/flower.h"
#include "actors/bosses/juice.h"
#include "core/camera.h"
#include "core/chance.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double maw_damage = 15;
constexpr double tongue_damage = 30;
constexpr double health_per_strike = 20;

// The tongue's travel, in pixels, and its stretch; the speeds are per step.
constexpr double drawn_in = 5, stuck_out = 25;
constexpr double sticking_speed = 3, drawing_speed = 5;
constexpr double stretching = 0.1, shrinking = 0.35;

// In frames.
constexpr int closing_delay = 30;
constexpr int longest_gape = 150;
constexpr int last_breath = 60;

}  // namespace

True_Flora_Demora::True_Flora_Demora()
    : JawedPart(maw_damage, {.opening = Spr::flora_true_opening_spr,
                             .open = Spr::flora_true_open_spr,
                             .dying = Spr::flora_true_dying_spr}) {}

void True_Flora_Demora::on_create() {
  JawedPart::on_create();
  depth = -y;
  t_reach = drawn_in;
  auto& tongue = rt::spawn<TFD_tongue>(position());
  tongue.mouth = *this;
  // One deeper than the maw, so that the tongue lies beneath it.
  tongue.depth = depth + 1;
  tongue_ = tongue;
}

void True_Flora_Demora::on_destroy() {
  if (flow().tearing_down) return;
  // After a defeat the tongue is already gone, as defeat_plant destroys it.
  if (TFD_tongue* tongue = tongue_.get_even_inactive()) tongue->destroy();
  rt::spawn<Flora_Ghost>(position());
  // Woken first, so that the loop also reaches a pool that was inactive.
  rt::world().activate(Obj::FD_juice);
  for (FD_juice& pool : rt::instances_of<FD_juice>()) pool.fading = true;
}

void True_Flora_Demora::on_alarm(int slot) {
  // Handled before the base class, which would ignore it because the maw has withered by then.
  if (slot == die) return end_death_scene();
  JawedPart::on_alarm(slot);
  // Set as the opening starts; on_animation_end replaces it with 60 frames once the jaws are fully
  // open. While it runs, work_tongue does not heal the tongue.
  if (slot == open_mouth) alarm[close_mouth] = longest_gape;
}

void True_Flora_Demora::close_soon() { alarm[close_mouth] = closing_delay; }

// Each dying head sets this anew, so the maw lasts 60 frames past the last of them. With their 120
// that makes about 180 frames from defeat to the end of the scene.
void True_Flora_Demora::outlive_head() { alarm[die] = last_breath; }

void True_Flora_Demora::act() { withered() ? writhe() : True_FD_Step(); }

void True_Flora_Demora::touch() {
  if (!withered()) strike_creatures();
}

int True_Flora_Demora::mouth_interval() { return random_wait(150, 5); }

void True_Flora_Demora::True_FD_Step() {
  // The swing is scaled by t_reach: 6 degrees to either side at 5 pixels, the full 30 at 25.
  constexpr double wag_rate = 5, wag_swing = 30;  // degrees
  // Turning comes first, because the tongue is placed by the new angle.
  turn_toward_player();
  waggy = wrap360(waggy + wag_rate);

  TFD_tongue* tongue = tongue_.get_even_inactive();
  if (tongue == nullptr) return;
  work_tongue(*tongue);
  // Shut jaws leave it little room to wag, and its base stays on the root painted in the maw.
  tongue->image_angle = image_angle + wag_swing * xvector(waggy) * (t_reach / stuck_out);
  tongue->image_scale = image_scale + Vec2{stretch, 0};
  tongue->move_to(ahead(t_reach));
}

void True_Flora_Demora::work_tongue(TFD_tongue& tongue) {
  // The tongue needs 10 steps to stretch fully and 7 to travel from 5 to 25 pixels; drawing in
  // takes 3 and 4.
  if (mouth_open()) {
    stretch = std::min(stretch + stretching, 1.0);
    t_reach = std::min(t_reach + sticking_speed, stuck_out);
    return;
  }
  // Struck between shut jaws it waits for them to snap too, or one swing would land every step.
  if (stretch == 0 && alarm[close_mouth] == idle) tongue.heal();
  // The clamp yields exactly 0, which the comparison before it relies on.
  stretch = std::max(stretch - shrinking, 0.0);
  t_reach = std::max(t_reach - drawing_speed, drawn_in);
}

void True_Flora_Demora::writhe() {
  constexpr double throat = 12, lips = 32;
  image_angle = wrap360(image_angle - 1);
  Pburst(psys_above, BurstArea::line(ahead(throat), ahead(lips)), Fx::boss_purple_spray);
}

void True_Flora_Demora::end_death_scene() {
  constexpr int swirls = 4;
  camera().view_target.reset();
  screen_effects().bar_shift_speed = -death_scene_bar_speed;
  Play_Background_Music(Snd::boss_defeated_music);
  Pburst(psys_above, position(), Fx::boss_red_swirl, swirls);
  Pburst(psys_above, position(), Fx::boss_blue_swirl, swirls);
  destroy();
}

TFD_tongue::TFD_tongue() : FloraPart(tongue_damage) {}

void TFD_tongue::touch() {
  if (!healthy()) return;
  // Touching a creature shuts the jaws but leaves the tongue healthy, so it can still be struck in
  // the same step.
  if (strike_creatures()) recoil();
  if (struck()) take_strike();
}

void TFD_tongue::take_strike() {
  constexpr int drops = 50;
  Pburst(psys_above, BurstArea::line(position(), ahead(sprite_size().x)), Fx::boss_purple_spray,
         drops);
  Saudio_play_sound_at(pick({Snd::tongue_hurt_a_snd, Snd::tongue_hurt_b_snd}), position());
  recoil();
  sprite_index = Spr::flora_tongue_hurt_spr;
  hud().boss_health -= health_per_strike;
  if (hud().boss_health <= 0) defeat_plant();
}

void TFD_tongue::recoil() {
  if (True_Flora_Demora* maw = mouth.get_even_inactive()) maw->close_soon();
}

void TFD_tongue::defeat_plant() {
  Saudio_play_sound(Snd::boss_death_snd);
  rt::world().activate(Obj::Flora_Demora);  // a head may have swung out of view
  for (Flora_Demora& head : rt::instances_of<Flora_Demora>()) head.succumb();
  if (True_Flora_Demora* maw = mouth.get_even_inactive()) maw->start_dying();
  destroy();
}

void Flora_Ghost::on_create() {
  image_speed = 1.0 / 3;
  depth = -y;
}

// As a Holdable, the ghost sheds no swirls while game time is frozen.
void Flora_Ghost::act() {
  constexpr Vec2 aura{10, 10};
  Pburst(psys_above, Rect::around(position(), aura), Fx::ghost_swirl);
}

}  // namespace mv
