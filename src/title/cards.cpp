/*
 * Draws the pieces of the title screen, with the fades and movements passed in by the caller. Two
 * scales are in play. The backdrop, logo and version are placed through `picture_frame`, which
 * keeps the picture's shape on the screen, while the bars, icon, prompt, points and notices use
 * the display's own HUD units. Both are worked out anew on each call, so a change of window size
 * needs no handling here.
 */
#include "title/cards.h"

#include <ranges>

#include "asset_numbers.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/progress.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "render/hud/lettering.h"
#include "render/palette.h"
#include "render/shaders.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

using rt::gfx;

// In HUD units.
constexpr double art_scale = 0.25;
constexpr double bar_height = 8;
constexpr double label_scale = 0.15;

constexpr std::string_view intro =
    "The dark below has been whispering your name.#"
    "You dread the stairs, and still your feet go down.#"
    "Keep to the light, or it will keep your mind.";

rt::TextStyle intro_style() {
  rt::TextStyle style = title_text(label_scale);
  style.align = rt::Align::centre;
  return style;
}

void draw_logo(double darkness_index, double opacity) {
  constexpr Vec2 centre{143, 33};  // beside the temple
  const ShaderUniforms& uniforms = shader_uniforms();
  const double darkness_height = rt::sprites().size(Spr::title_darkness_bg).y;
  // Only the fraction of a full height counts: index 250 over a height of 200 gives 0.25, so the
  // index can grow without end.
  gfx().set(uniforms.title_uniforms, std::fmod(darkness_index / darkness_height, 1));
  gfx().set_sampler(uniforms.title_darkness, Spr::title_darkness_bg);
  // Held in a variable so that it lasts until the sprite is drawn.
  const auto shaded = gfx().use(uniforms.title_uniforms.shader);
  gfx().draw_sprite(Spr::title_logo_spr, on_picture(centre),
                    {.scale = art_scale * picture_unit(), .alpha = opacity});
}

void draw_version(double opacity) {
  constexpr Vec2 top_right{196, 53};
  constexpr double scale = 0.11;
  rt::TextStyle style = title_text(scale);
  // Replaces the display's scale, so that the text shrinks with the picture it is placed on.
  style.scale = scale * picture_unit();
  style.colour = Palette::blood;
  style.alpha = opacity;
  style.align = rt::Align::right;
  draw_shadowed("Alpha 3.1.199", on_picture(top_right), style);
}

void draw_prompt(double tap_pulse, double opacity) {
  rt::TextStyle style = centred(title_text(label_scale));
  style.colour = rt::mix(Col::white, Col::red, tap_pulse);
  style.alpha = opacity;
  // Centred in the lower bar, 4 units above the bottom edge.
  draw_lettering(display().tap_action_string,
                 display().hud(hud_width / 2, hud_height - bar_height / 2), style);
}

}  // namespace

Rect picture_frame() {
  // A window shows the frame stretched to its own shape: the picture is fitted to the window as it
  // shows, and so drawn narrower or flatter into the frame, to keep its shape on the screen.
  const Vec2 frame = display().size();
  const Vec2 seen = gfx().shown_frame().size();
  const Vec2 shown = seen.x > 0 && seen.y > 0 ? seen : frame;  // not while a window shows nothing
  // With a HUD shape of 16:9, a 1600x900 frame and a 1200x900 window, the fitted picture is
  // 1200x675 at (0, 112.5). In the frame it becomes 1600x675, which the window squeezes back to
  // 1200x675.
  const Rect on_screen = rt::letterbox({hud_width, hud_height}, shown);
  return Rect::at(on_screen.corner() * frame / shown, on_screen.size() * frame / shown);
}

// The two sides may differ: 1600x675 pixels for a HUD of 320x180 give 5 across and 3.75 down.
Vec2 picture_unit() { return picture_frame().size() / Vec2{hud_width, hud_height}; }

Vec2 on_picture(Vec2 at) { return picture_frame().corner() + at * picture_unit(); }

rt::TextStyle title_text(double scale) {
  return {.font = display().SFont, .scale = display().hud(scale)};
}

rt::TextStyle centred(rt::TextStyle style) {
  style.align = rt::Align::centre;
  style.valign = rt::VAlign::middle;
  return style;
}

void draw_shadowed(std::string_view text, Vec2 at, const rt::TextStyle& style) {
  constexpr double drop = 0.4;
  // The copy keeps the font, scale, alignment and opacity, so the shadow fades with the text. It
  // is drawn first to lie beneath.
  rt::TextStyle shadow = style;
  shadow.colour = Palette::ink;
  draw_lettering(text, at + display().hud(drop), shadow);
  draw_lettering(text, at, style);
}

void draw_backdrop(double opacity) {
  gfx().draw_sprite_stretched(Spr::title_backdrop_bg, picture_frame(), {.alpha = opacity});
}

void draw_bars(double opacity) {
  // Frame 0 of the sprite is the upper bar, frame 1 the lower.
  for (int frame = 0; const double top : {0.0, hud_height - bar_height}) {
    gfx().draw_sprite(Spr::title_bars_spr, display().hud(0, top),
                      {.frame = frame++, .scale = display().hud_unit(), .alpha = opacity});
  }
}

void draw_gamepad_icon(double opacity) {
  constexpr Vec2 corner{2, 110};
  constexpr double unused = 0.2;
  // With the controller off, an opacity of 0.5 comes out as 0.1.
  gfx().draw_sprite(Spr::title_gamepad_spr, corner * display().hud_unit(),
                    {.scale = display().hud(art_scale),
                     .alpha = (controls().controller_enabled ? 1 : unused) * opacity});
}

void draw_points() {
  constexpr Vec2 corner{2, 1.25};
  draw_lettering("Saldor Points: " + number_text(progress().Saldor), corner * display().hud_unit(),
                 title_text(label_scale));
}

void draw_notices() {
  constexpr double scale = 0.1, pitch = 4.5, margin = 2, backing = 0.85;
  const Display& d = display();
  double top = hud_height - bar_height - margin;
  const auto draw = [&](const MessageLog::Line& line) {
    // Moved up before drawing: the first line's top is 14.5 units above the bottom edge (8 + 2 +
    // 4.5), the next one's 19.
    top -= pitch;
    rt::TextStyle style = title_text(scale);
    style.colour = line.colour;
    style.valign = rt::VAlign::middle;
    // The margin is in HUD units, so `wf` turns it into pixels to match the measured text.
    const double width = gfx().text_size(line.text, style).x + 2 * margin * d.wf;
    gfx().fill_rect(Rect::at(d.hud(0, top), {width, pitch * d.hf}), Palette::ink, backing);
    draw_lettering(line.text, d.hud(margin, top + pitch / 2), style);
  };
  // Reversing puts the last pinned line lowest. The list then continues upwards, beginning with
  // its first line.
  std::ranges::for_each(message_log().pinned | std::views::reverse, draw);  // drawn from below
  std::ranges::for_each(message_log().message_list, draw);
}

// At 0 the text is anchored on the bottom edge; when `risen` equals `dh` the anchor has reached
// the top.
void TC_stage0(double risen) {
  draw_lettering(intro, {display().dw / 2, display().dh - risen}, intro_style());
}

void TC_stage1(double darkness_index, double fadein, double tap_pulse) {
  draw_logo(darkness_index, fadein);
  draw_version(fadein);
  draw_prompt(tap_pulse, fadein);
}

}  // namespace mv
