// Drawing sprites and surfaces.

#include <algorithm>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/placement.h"
#include "runtime/graphics/renderer.h"

namespace rt {
namespace {

/// In texels. A part of a sheet has other art right beside it, which a pixel centred exactly on
/// its edge could otherwise pick up as a seam.
constexpr double seam_guard = 1.0 / 256;

// Only the texture is given, so `uv` keeps its default, and that is what draw_whole and draw_part
// take as the extent of a surface's picture.
TexturePart picture_of(const SurfaceSlot& slot) { return {.texture = slot.target.texture}; }

void draw_whole(Renderer& renderer, const TexturePart& picture, const Corners& at,
                const Look& look) {
  renderer.draw(picture, at, picture.uv, look.colour, look.alpha);
}

/// Whatever of `part` lies outside the picture is left out.
void draw_part(Renderer& renderer, const TexturePart& picture, Vec2 size, const Rect& part, Vec2 at,
               const Look& look) {
  // In a picture 16 wide, a part from -4 to 10 is cut to 0 to 10. One from 20 to 30 becomes 20 to
  // 16, and its negative width ends the call below.
  const Rect inside{std::max(part.left, 0.0), std::max(part.top, 0.0), std::min(part.right, size.x),
                    std::min(part.bottom, size.y)};
  if (inside.width() <= 0 || inside.height() <= 0) return;

  // Only the sampled area shrinks. The quad drawn keeps its full size, so a part 8 texels wide
  // shows 8 - 2/256 of them and its edges stay in place.
  const Rect sampled = inside.grown(-seam_guard);
  const Vec2 texel = picture.uv.size() / size;
  const Rect uv = Rect::at(picture.uv.corner() + sampled.corner() * texel, sampled.size() * texel);
  const Placement placement(at, look.scale, look.angle);
  // Measured from the corner of the uncut part, so that what was cut off leaves a gap instead of
  // shifting the rest. A part that began at -4 starts 4 unscaled pixels to the right of `at`.
  renderer.draw(picture, placement(inside.moved(-part.corner())), uv, look.colour, look.alpha);
}

}  // namespace

void Graphics::draw_sprite(SpriteId id, Vec2 at, const Look& look) {
  if (!renderer_->shows(look.alpha)) return;
  const Sprite& sprite = sprites_[id];
  const Placement placement(at, look.scale, look.angle);
  // Laid out relative to the origin: a sprite 10 wide with its origin at 5 spans -5 to 5, which
  // makes `at` the centre of scaling and turning. An unknown id is turned away in
  // draw_sprite_quad.
  draw_sprite_quad(id, placement(Rect::at(-sprite.origin, sprite.size())), look);
}

void Graphics::draw_sprite_stretched(SpriteId id, const Rect& area, const Look& look) {
  draw_sprite_quad(id, corners_of(area), look);
}

void Graphics::draw_sprite_quad(SpriteId id, const Corners& corners, const Look& look) {
  if (!renderer_->shows(look.alpha) || !sprites_.exists(id)) return;
  draw_whole(*renderer_, renderer_->textures().locate(id, look.frame.value), corners, look);
}

void Graphics::draw_sprite_part(SpriteId id, const Rect& part, Vec2 at, const Look& look) {
  if (!renderer_->shows(look.alpha) || !sprites_.exists(id)) return;
  const TexturePart picture = renderer_->textures().locate(id, look.frame.value);
  draw_part(*renderer_, picture, sprites_.size(id), part, at, look);
}

void Graphics::draw_sprite_tiled(SpriteId id, Vec2 at, const Look& look) {
  const Sprite& sprite = sprites_[id];
  const Vec2 pitch = sprite.size() * look.scale;
  // A pitch of 0 would divide by zero below. A negative one passes, and mirrors the copies.
  if (!renderer_->shows(look.alpha) || pitch.x == 0 || pitch.y == 0) return;

  const Rect area = visible_area();
  // The target's top-left corner, counted in copies from the one at `at`. With a 32-pixel sprite,
  // `at` 8 and an area from 1000 to 1320, the coordinates run from 31 to 41, and from 0 to 10 once
  // whole repeats are dropped.
  const Vec2 start = (area.corner() - at + sprite.origin * look.scale) / pitch;
  // Whole repeats are dropped, to keep the coordinates small enough for floats.
  const Rect uv = Rect::at(start - nearest(start), area.size() / pitch);
  // Coordinates beyond 1 have to wrap round to the same frame, which a place on a shared sheet
  // cannot do.
  const TexturePart picture{.texture = renderer_->textures().repeating(id, look.frame.value)};
  renderer_->draw(picture, corners_of(area), uv, look.colour, look.alpha);
}

void Graphics::draw_surface(const Surface& surface, Vec2 at, const Look& look) {
  // Existence is tested before the slot is dereferenced below.
  if (!renderer_->shows(look.alpha) || !surface.exists()) return;
  const Placement placement(at, look.scale, look.angle);
  draw_whole(*renderer_, picture_of(*surface.slot_), placement(Rect::at({}, surface.size())), look);
}

void Graphics::draw_surface_stretched(const Surface& surface, const Rect& area, const Look& look) {
  if (!renderer_->shows(look.alpha) || !surface.exists()) return;
  draw_whole(*renderer_, picture_of(*surface.slot_), corners_of(area), look);
}

void Graphics::draw_surface_part(const Surface& surface, const Rect& part, Vec2 at,
                                 const Look& look) {
  if (!renderer_->shows(look.alpha) || !surface.exists()) return;
  draw_part(*renderer_, picture_of(*surface.slot_), surface.size(), part, at, look);
}

}  // namespace rt
