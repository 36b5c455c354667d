// The two fonts. A glyph is as wide as its opaque columns, so its rim or shadow is also the gap
// to the next letter.

#include "bake/painters/subjects.h"

namespace bake {
namespace {

/// Lays the silhouette of `shape` on `target` in one colour, without darkening where stamps
/// overlap.
void stamp(Picture& target, const Picture& shape, int left, int top, Rgba colour) {
  for (int y = 0; y < shape.height(); ++y) {
    for (int x = 0; x < shape.width(); ++x) {
      if (shape.at(x, y).a > 0) target.at(left + x, top + y) = colour;
    }
  }
}

/// The rim is see-through so that dark text on a pale page keeps its counters.
Picture rimmed(const Picture& glyph, Rgba rim_colour) {
  constexpr int rim = 2;
  const Picture letter = glyph.enlarged(3);
  Picture frame(28, 32);
  for (int y = 0; y <= 2 * rim; ++y) {
    for (int x = 0; x <= 2 * rim; ++x) stamp(frame, letter, x, y + 1, rim_colour);
  }
  frame.blit(letter, rim, rim + 1);
  return frame;
}

/// Uprights are thickened by a pixel, or dim colours would fade away at small scales.
Picture shadowed(const Picture& glyph, Rgba shadow_colour) {
  constexpr int dot = 2;
  const Picture letter = glyph.enlarged(dot);
  Picture frame(18, 24);
  for (int y = dot; y <= 2 * dot; ++y) {
    for (int x = 0; x <= dot + 1; ++x) stamp(frame, letter, x, y, shadow_colour);
  }
  frame.blit(letter, 0, dot);
  frame.blit(letter, 1, dot);
  return frame;
}

}  // namespace

void paint_fonts(Studio& studio) {
  std::vector<Picture> bold, thin;
  for (const Picture& glyph : studio.px("bold_glyphs").frames) {
    bold.push_back(rimmed(glyph, studio.colour('Y')));
  }
  for (const Picture& glyph : studio.px("thin_glyphs").frames) {
    thin.push_back(shadowed(glyph, studio.colour('Z')));
  }
  studio.add("SFont", std::move(bold));
  studio.add("readable_font", std::move(thin));
}

}  // namespace bake
