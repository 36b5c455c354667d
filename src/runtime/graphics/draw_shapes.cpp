// Drawing rectangles, circles, lines, strips and fans.

#include <algorithm>
#include <cmath>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/renderer.h"

namespace rt {
namespace {

constexpr double quarter_turn = 90;

/// Enough that the chords stay within about a quarter of a target pixel of the arc.
int segments_per_quarter(const Renderer& renderer, double radius) {
  // At a zoom of 1, a radius of 100 gives 10 + 1 = 11 segments. A radius of 0 would give 1 and is
  // raised to 2, and from 961 pixels up the count stays at 32.
  constexpr double fewest = 2;
  constexpr double most = 32;
  const double pixels = std::abs(radius * renderer.zoom().x);
  return static_cast<int>(std::clamp(std::ceil(std::sqrt(pixels)) + 1, fewest, most));
}

/// Whether filling `area` leaves nothing of the target's old pixels, so that a clear would do.
bool overwrites_target(Renderer& renderer, const Rect& area, double alpha) {
  // Any other blend, a lower alpha, a shader or a palette swap could let old pixels through or
  // change the colour, which a plain clear would not reproduce. Both areas are upright, so two
  // opposite corners are enough to show that one covers the other.
  const DrawState& state = renderer.state();
  const Rect shown = renderer.visible_area();
  return alpha >= 1 && state.blend == Blend::normal && state.shader == Shader::none &&
         state.swap == PaletteSwap{} && area.contains(shown.corner()) &&
         area.contains({shown.right, shown.bottom});
}

/// Draws triangle i from the vertices `first(i)`, i + 1 and i + 2.
template <class First>
void draw_triangles(Renderer& renderer, std::span<const Vertex> vertices, SpriteId texture,
                    double frame, First first) {
  const bool plain = texture == SpriteId::none;
  const TexturePart picture =
      plain ? renderer.textures().white()
            : TexturePart{.texture = renderer.textures().repeating(texture, frame)};
  // Written as `i + 2 < size` because `size() - 2` would wrap round for fewer than two vertices.
  // Five vertices give three triangles, and fewer than three give none.
  for (std::size_t i = 0; i + 2 < vertices.size(); ++i) {
    // The renderer takes quads, so the last vertex is doubled and the quad's other half has no
    // area.
    std::array quad{vertices[first(i)], vertices[i + 1], vertices[i + 2], vertices[i + 2]};
    if (plain) {
      // Every vertex samples one point of the white picture, so the caller's `uv` has no effect
      // and only the vertex colours show.
      for (Vertex& vertex : quad) vertex.uv = picture.uv.corner();
    }
    renderer.draw(picture, quad);
  }
}

}  // namespace

void Graphics::clear(Colour colour, double alpha) { renderer_->clear(colour, alpha); }

void Graphics::fill_rect(const Rect& area, Colour colour, double alpha) {
  if (!renderer_->shows(alpha)) return;
  if (overwrites_target(*renderer_, area, alpha)) {
    clear(colour, 1);
  } else {
    renderer_->fill(corners_of(area), colour, alpha);
  }
}

void Graphics::outline_rect(const Rect& area, Colour colour, double alpha, double thickness) {
  // A 10 by 10 area with thickness 1 leaves a hole of 8 by 8. With thickness 5 there is no hole
  // left, and the whole area is filled once instead of by strips that would overlap.
  const Rect hole = area.grown(-thickness);
  if (hole.width() <= 0 || hole.height() <= 0) {
    fill_rect(area, colour, alpha);
    return;
  }
  // The top and bottom strips take the corners and the side strips only fit between them. No pixel
  // is covered twice, which would show as darker or denser corners in a translucent outline.
  fill_rect({area.left, area.top, area.right, hole.top}, colour, alpha);
  fill_rect({area.left, hole.top, hole.left, hole.bottom}, colour, alpha);
  fill_rect({hole.right, hole.top, area.right, hole.bottom}, colour, alpha);
  fill_rect({area.left, hole.bottom, area.right, area.bottom}, colour, alpha);
}

void Graphics::fill_rounded_rect(const Rect& area, double radius, Colour colour, double alpha) {
  if (!renderer_->shows(alpha) || area.width() <= 0 || area.height() <= 0) return;
  // The empty areas turned away above would break the clamp, whose upper limit must not be below
  // 0. A 20 by 8 area with radius 10 gets radius 4, which leaves a core of no height.
  radius = std::clamp(radius, 0.0, std::min(area.width(), area.height()) / 2);
  const Rect core = area.grown(-radius);
  renderer_->fill(corners_of({area.left, core.top, area.right, core.bottom}), colour, alpha);

  // Level slices, outwards from the core above it and below.
  const int slices = segments_per_quarter(*renderer_, radius);
  // The offset from a corner's centre to the arc. It starts level with the core's edge, at full
  // width, and by the last slice has gone a quarter turn to the tip, where x is 0.
  Vec2 inner{radius, 0};
  for (int slice = 1; slice <= slices; ++slice) {
    const Vec2 outer = along(quarter_turn * slice / slices, radius);
    // One slice spans the left and right corners together, and `side` mirrors it for the lower
    // half. Slices meet at their edges without overlapping, so a translucent shape keeps one even
    // tone.
    for (const auto& [edge, side] : {std::pair{core.top, 1}, std::pair{core.bottom, -1}}) {
      const double near = edge + side * inner.y;
      const double far = edge + side * outer.y;
      renderer_->fill({{{core.left - inner.x, near},
                        {core.right + inner.x, near},
                        {core.right + outer.x, far},
                        {core.left - outer.x, far}}},
                      colour, alpha);
    }
    inner = outer;
  }
}

void Graphics::fill_circle(Vec2 centre, double radius, Colour colour, double alpha) {
  // The radius is half the square's side, so the core shrinks to a point and the slices make up
  // the whole disc.
  fill_rounded_rect(Rect::around(centre, {radius, radius}), radius, colour, alpha);
}

void Graphics::outline_circle(Vec2 centre, double radius, Colour colour, double alpha) {
  if (!renderer_->shows(alpha) || radius <= 0) return;
  const int per_quarter = segments_per_quarter(*renderer_, radius);
  // The ring is one unit thick, measured inwards. With a radius of 1 or less the hole closes and
  // the ring becomes a disc.
  const double hole = std::max(radius - 1, 0.0);
  // `from` and `to` are unit directions, scaled to the hole and to the radius in turn. With 11
  // segments a quarter there are 44, and the last one ends at 360 degrees, where the first began.
  Vec2 from{1, 0};
  for (int segment = 1; segment <= 4 * per_quarter; ++segment) {
    const Vec2 to = along(quarter_turn * segment / per_quarter);
    renderer_->fill(
        {centre + from * hole, centre + from * radius, centre + to * radius, centre + to * hole},
        colour, alpha);
    from = to;
  }
}

void Graphics::draw_line(Vec2 from, Vec2 to, Colour colour, double alpha, double thickness) {
  // Equal ends have no direction, and dividing by their distance would divide by zero.
  if (!renderer_->shows(alpha) || from == to) return;
  const Vec2 ahead = (to - from) / distance(from, to);
  // Half the thickness goes to each side and the ends are not extended: from (0, 0) to (10, 0)
  // with thickness 2 covers 0 to 10 across and -1 to 1 down.
  const Vec2 side = Vec2{-ahead.y, ahead.x} * (thickness / 2);
  renderer_->fill({from - side, to - side, to + side, from + side}, colour, alpha);
}

void Graphics::draw_point(Vec2 at, Colour colour, double alpha) {
  fill_rect(Rect::at(at, {1, 1}), colour, alpha);
}

void Graphics::draw_strip(std::span<const Vertex> vertices, SpriteId texture, double frame) {
  // Alpha belongs to the single vertices, so there is no one value to test and 1 is passed
  // instead.
  if (!renderer_->shows(1) || (texture != SpriteId::none && !sprites_.exists(texture))) return;
  draw_triangles(*renderer_, vertices, texture, frame, [](std::size_t i) { return i; });
}

void Graphics::draw_fan(std::span<const Vertex> vertices, SpriteId texture, double frame) {
  if (!renderer_->shows(1) || (texture != SpriteId::none && !sprites_.exists(texture))) return;
  // Each triangle shares vertex 0: five vertices give 0 1 2, 0 2 3 and 0 3 4.
  draw_triangles(*renderer_, vertices, texture, frame, [](std::size_t) { return std::size_t{0}; });
}

}  // namespace rt
