/*
 * Floats short texts over the floor and lets them fade. `pop` spawns a popper and then gives it
 * text, style and a waiting time that grows with the text. Each step runs that time down and then
 * lowers the opacity until the instance destroys itself, while collisions push overlapping texts
 * apart. Drawing is left to `draw_poppers`, which turns the room position into a GUI one.
 */
#include "effects/popper.h"

#include "core/display.h"
#include "core/gui_layout.h"
#include "core/numbers.h"
#include "core/text/strings.h"
#include "core/timing.h"
#include "effects/depths.h"
#include "runtime/collision/collisions.h"
#include "runtime/data/code_points.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

constexpr double upward = 90;
constexpr double downward = 270;
// In pixels a frame.
constexpr double rise_speed = 0.5;
constexpr double rise_friction = 0.1;
constexpr double ticks_per_character = 1.5;
// From full opacity, 18 ticks bring it to 0.046, under `faintest`, so the text goes before
// `nalarm` runs out.
constexpr double fade_per_tick = 0.053;
constexpr double faintest = 0.05;
constexpr double combo_tilt = 5;
constexpr double combo_shadow_alpha = 0.4;

struct PopLook {
  std::string_view prefix;
  Colour colour;
  Colour cross_colour = colour;
};
// Rows follow the order of `PopStyle`. The empty one is `hidden`, which is never drawn.
constexpr EnumArray<PopStyle, PopLook, 7> looks{{{
    {.colour = Col::red, .cross_colour = Col::maroon},
    {.colour = Col::cyan},
    {.prefix = "+", .colour = Col::lime, .cross_colour = Col::green},
    {},
    {.colour = Col::yellow, .cross_colour = Col::red},
    {.prefix = "-", .colour = Col::purple},
    {.colour = Col::light_grey, .cross_colour = Col::grey},
}}};

}  // namespace

void popper::on_create() {
  direction = upward;
  speed = rise_speed;
  friction = rise_friction;
  depth = Depth::floating_texts;
}

void popper::on_step() {
  ++index;
  nalarm -= time_factor();
  if (nalarm >= fade_ticks) return;
  image_alpha -= fade_per_tick * time_factor();
  if (image_alpha < faintest) destroy();
}

void popper::on_collisions() {
  // Each popper it touches would set its course in turn, so the newest one alone decides it.
  const popper* other = rt::last_hit<popper>(rt::Placed(*this));
  if (!other) return;
  // Two made on one spot have no way apart but this, and would cover each other for good.
  const double parting = id() < other->id() ? upward : downward;
  // Otherwise it heads straight away from the other one.
  direction =
      other->position() == position() ? parting : rt::direction_to(other->position(), position());
  speed = time_factor();
}

void popper::draw_poppers() const {
  if (style == PopStyle::hidden) return;
  const Vec2 at = room_to_gui(position());
  rt::TextStyle pen{.font = display().SFont,
                    .scale = PCD(Gui::small_text_xscale, Gui::small_text_yscale),
                    .alpha = image_alpha,
                    .align = rt::Align::centre,
                    .valign = rt::VAlign::middle};

  if (style == PopStyle::notice) pen.scale = PCD(Gui::notice_xscale, Gui::notice_yscale);
  if (style == PopStyle::combo) {
    // Copied before the pen gets its own tilt and colours, and drawn first so that it lies beneath
    // the text.
    rt::TextStyle shadow = pen;
    shadow.scale = PCD(Gui::combo_shadow_xscale, Gui::combo_shadow_yscale);
    shadow.colour = Col::blue;
    shadow.alpha *= combo_shadow_alpha;
    shadow.angle = (xvector(index) + 0.5) * combo_tilt;
    rt::gfx().draw_text(text, at, shadow);
    pen.angle = (yvector(index) + 0.5) * combo_tilt;
  }
  pen.colour = looks[style].colour;
  pen.cross_colour = looks[style].cross_colour;
  rt::gfx().draw_text(std::string(looks[style].prefix) + text, at, pen);
}

void pop(Vec2 at, std::string text, PopStyle style) {
  popper& made = rt::spawn<popper>(at);
  // Adds to the `fade_ticks` already there: ten characters make 20 + 15 = 35, so about 15 ticks
  // pass before fading starts. It must count before `text` is moved from.
  made.nalarm += static_cast<double>(rt::count_code_points(text)) * ticks_per_character;
  made.text = std::move(text);
  made.style = style;
}

void pop(Vec2 at, double number, PopStyle style) {
  pop(at, number_text(rt::nearest(number)), style);
}

}  // namespace mv
