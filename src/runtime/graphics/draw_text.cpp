// Drawing and measuring text.

#include <algorithm>

#include "runtime/graphics/font.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/placement.h"
#include "runtime/graphics/renderer.h"

namespace rt {
namespace {

double line_step(const Font& font, const TextStyle& style) {
  return style.line_spacing.value_or(font.height());
}

// The last line counts with its full height and those before it with their step: three lines of a
// font 8 high, spaced by 10, take 2 * 10 + 8 = 28. Without the test for 0, the unsigned
// `line_count - 1` would wrap round.
double block_height(const Font& font, const TextStyle& style, std::size_t line_count) {
  if (line_count == 0) return 0;
  return line_step(font, style) * static_cast<double>(line_count - 1) + font.height();
}

// How much of a text's extent lies before its anchor.
double share_before(Align align) {
  return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}
double share_before(VAlign align) {
  return align == VAlign::top ? 0 : align == VAlign::middle ? 0.5 : 1;
}

// Goes straight to the renderer because draw_sprite_part takes one colour for the whole quad.
// `style.cross_colour` must be set, as it is dereferenced for each odd corner.
void draw_shaded(Renderer& renderer, SpriteId sprite, const Font::Glyph& glyph, const Corners& at,
                 const TextStyle& style) {
  const TexturePart picture = renderer.textures().locate(sprite, glyph.frame);
  const Vec2 texel = picture.uv.size() / sprites().size(sprite);
  const Corners uv = corners_of(
      Rect::at(picture.uv.corner() + glyph.part.corner() * texel, glyph.part.size() * texel));
  std::array<Vertex, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    // Corners run clockwise from the top left, so the top-left and bottom-right ones get `colour`
    // and the other two get `cross_colour`.
    quad[i] = {at[i], uv[i], i % 2 == 0 ? style.colour : *style.cross_colour, style.alpha};
  }
  renderer.draw(picture, quad);
}

}  // namespace

FontId Graphics::make_font(SpriteId sprite, const FontLayout& layout) {
  fonts_.emplace_back(sprite, sprites_[sprite], layout);
  // Ids are one more than the index: the third font gets 3 and lies at index 2, which is why
  // font() subtracts 1.
  return static_cast<FontId>(fonts_.size());
}

// The pointer leads into `fonts_`, which may move its elements when make_font adds one, so don't
// keep it beyond the call. An id past the last font makes `at` throw.
const Font* Graphics::font(FontId id) const {
  return id == FontId::none ? nullptr : &fonts_.at(static_cast<std::size_t>(id) - 1);
}

void Graphics::draw_text(std::string_view text, Vec2 at, const TextStyle& style) {
  const Font* face = font(style.font);
  if (!face || !renderer_->shows(style.alpha)) return;

  const std::vector<Font::Line> lines = face->set_lines(text, style.wrap_width);
  // The pen moves in unscaled font pixels, and the placement scales and turns each position about
  // `at`. Wrapping also comes before scaling: a `wrap_width` of 100 at scale 2 reaches 200 on the
  // target.
  const Placement placement(at, style.scale, style.angle);
  Look look{
      .scale = style.scale, .angle = style.angle, .colour = style.colour, .alpha = style.alpha};

  // Alignment moves by whole font pixels, which keeps unscaled text sharp.
  Vec2 pen{0, -std::floor(block_height(*face, style, lines.size()) * share_before(style.valign))};
  for (const Font::Line& line : lines) {
    pen.x = -std::floor(line.width * share_before(style.align));
    for (const char character : line.text) {
      const Font::Glyph& glyph = face->glyph(character);
      look.frame = glyph.frame;
      if (style.cross_colour) {
        const Corners corners = placement(Rect::at(pen, glyph.part.size()));
        draw_shaded(*renderer_, face->sprite(), glyph, corners, style);
      } else {
        // `look` has the same scale and angle as the placement, so glyphs that each turn about
        // their own corner still form one straight line. A blank has no part to draw and only
        // moves the pen.
        draw_sprite_part(face->sprite(), glyph.part, placement(pen), look);
      }
      pen.x += glyph.advance;
    }
    pen.y += line_step(*face, style);
  }
}

Vec2 Graphics::text_size(std::string_view text, const TextStyle& style) const {
  const Font* face = font(style.font);
  if (!face) return {};
  // The same line setting as in draw_text, so measured and drawn text break alike. The angle is
  // left out of the size.
  const std::vector<Font::Line> lines = face->set_lines(text, style.wrap_width);
  double widest = 0;
  for (const Font::Line& line : lines) widest = std::max<double>(widest, line.width);
  return Vec2{widest, block_height(*face, style, lines.size())} * style.scale;
}

}  // namespace rt
