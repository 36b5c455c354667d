/*
 * Draws text with smooth sampling that is held for the one call, so the caller's own filter
 * applies again afterwards. The banner goes the same way, anchored by its middle to the centre of
 * the window.
 */
#include "render/hud/lettering.h"

#include "core/display.h"
#include "runtime/graphics/graphics.h"

namespace mv {

void draw_lettering(std::string_view text, Vec2 at, const rt::TextStyle& style) {
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  rt::gfx().draw_text(text, at, style);
}

void draw_banner(std::string_view text, double scale, double opacity) {
  const Display& d = display();
  draw_lettering(text, d.bounds().centre(),
                 {.font = d.SFont,
                  .scale = d.hud(scale),
                  .alpha = opacity,
                  .align = rt::Align::centre,
                  .valign = rt::VAlign::middle});
}

}  // namespace mv
