/*
 * Draws the looping hints that teach moving and using an item. Both share one clock,
 * `tut_progress`, and one opacity, `tut_begin`, where zero means that no hint shows.
 * `step_tutorial` raises an opacity that is already above zero but does not start one.
 * `draw_tutorial` picks the hint by stage and then moves the clock on, so a hint draws with the
 * clock of the frame before.
 */
#include "render/hud/tutorial_hints.h"

#include "actors/player/tutorial.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/numbers.h"
#include "effects/scene.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

constexpr double fade_in_share = 0.3;  // a game tick
constexpr double degrees_a_tick = 15;

// In HUD units.
constexpr double swing = 10;
constexpr double caption_scale = 0.15;

// Place and scale come in HUD units and are turned into window pixels here.
void draw_figure(rt::SpriteId sprite, Vec2 at, double scale, double angle = 0) {
  rt::gfx().draw_sprite(sprite, at * display().hud_unit(),
                        {.scale = display().hud(scale), .angle = angle, .alpha = hud().tut_begin});
}

void draw_caption(std::string_view text, Vec2 at) {
  const Display& d = display();
  rt::gfx().draw_text(text, at * d.hud_unit(),
                      {.font = d.SFont,
                       .scale = d.hud(caption_scale),
                       .colour = Col::cyan,
                       .alpha = hud().tut_begin,
                       .align = rt::Align::centre,
                       .valign = rt::VAlign::middle});
}

/// A stick whose knob swings along a diagonal.
void draw_movement_hint(double clock) {
  constexpr Vec2 stick{50, 60};
  constexpr Vec2 caption{50, 40};
  constexpr double scale = 0.15;
  constexpr double up_right = 45;

  // At 15 degrees a tick a full swing takes 24 ticks and moves the knob 10 units to either side.
  // The clock is not reset in this stage, so the angle has to be wrapped.
  const double tilt = xvector(wrap360(clock * degrees_a_tick));
  draw_figure(Spr::tutorial_stick_base_spr, stick, scale);
  draw_figure(Spr::tutorial_stick_knob_spr, stick + rt::along(up_right, swing * tilt), scale);
  draw_caption("Slide anywhere on#the left side to move.", caption);
}

/// A finger that slides down to the right, then lifts. It holds the clock back to go slowly.
void draw_item_hint(double& clock) {
  constexpr Vec2 goal{150, 60};
  constexpr Vec2 caption{150, 30};
  constexpr double scale = 0.3;
  constexpr double up_left = 135;
  constexpr double slide_ends = 12;
  constexpr double lift_ends = 18;
  constexpr double drag = 0.33;
  constexpr double slide_drag = 0.56;
  constexpr double rise_a_tick = 16.0 / 12;
  constexpr double turn_a_tick = 3;
  // The lifting finger is another sprite with a starting point of its own, set off from the goal.
  const Vec2 lift_from = goal - rt::along(up_left, 15) - Vec2{0, 7};

  // `draw_tutorial` adds a full tick afterwards, so this drag leaves 0.67 a tick for the lift. The
  // second drag leaves 0.11 for the slide, which thus takes about 109 ticks against 9 for the
  // lift.
  clock -= drag * time_factor();
  if (clock < slide_ends) {
    clock -= slide_drag * time_factor();
    // Falls from 2 at clock 0 to 0 at clock 12, where the angle is 180 degrees, so the finger
    // starts 20 units from the goal and slows down as it arrives. The clamp holds it at the start
    // while the drag pulls a fresh clock below zero.
    const double to_go = xvector(std::max(clock, 0.0) * degrees_a_tick) + 1;
    draw_figure(Spr::tutorial_finger_slide_spr, goal + rt::along(up_left, swing * to_go), scale);
  } else {
    const double lifted = clock - slide_ends;
    // Over the 6 units of the lift the finger rises 8 HUD units and turns 18 degrees.
    draw_figure(Spr::tutorial_finger_lift_spr, lift_from - Vec2{0, rise_a_tick * lifted}, scale,
                turn_a_tick * lifted);
  }
  // Subtracting instead of setting to zero keeps the remainder, so the loop does not lose time.
  if (clock >= lift_ends) clock -= lift_ends;
  draw_caption("Slide and release#to use item.", caption);
}

}  // namespace

void step_tutorial() {
  double& opacity = hud().tut_begin;
  // Just the movement hint fades in. In later stages the opacity is left as it stands.
  if (opacity > 0 && tutorial_stage() == TutorialStage::move) {
    opacity = dlerp(opacity, 1, fade_in_share, time_factor());
  }
}

void draw_tutorial() {
  if (hud().tut_begin <= 0 || tutorial_stage() == TutorialStage::done) return;
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  double& clock = tutorial().tut_progress;
  if (tutorial_stage() == TutorialStage::move) {
    draw_movement_hint(clock);
  } else {
    draw_item_hint(clock);
  }
  clock += time_factor();
}

}  // namespace mv
