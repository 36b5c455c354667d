/*
 * Draws a box of lava as one textured strip, with texture coordinates worked out from room
 * positions, so boxes side by side join without a seam.
 */
#include "actors/objects/lava_texture.h"

#include "asset_numbers.h"
#include "effects/scene.h"
#include "runtime/graphics/graphics.h"

namespace mv {

void draw_lava(const Rect& area, double alpha) {
  const Vec2 repeat = rt::sprites().size(Spr::lava_texture_spr);
  const auto corner = [&](Vec2 at) {
    // On a texture 32 pixels wide, x = 48 gives 1.5 wherever the box begins.
    return rt::Vertex{.at = at, .uv = at / repeat, .alpha = alpha};
  };
  const rt::Vertex corners[] = {corner({area.left, area.top}), corner({area.right, area.top}),
                                corner({area.left, area.bottom}),
                                corner({area.right, area.bottom})};
  rt::gfx().draw_strip(corners, Spr::lava_texture_spr, phases().lava_cycle);
}

}  // namespace mv
