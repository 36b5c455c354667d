/*
 * Surface sizing, drawing and pixel-buffer helpers built on the graphics runtime.
 */
#include "core/drawing.h"

#include "runtime/world/instance.h"

namespace mv {

int closest_power(double n) {
  constexpr double largest = 100000000;
  // Raising n to at least 1 keeps the logarithm from going below 0. For 100 the logarithm is about
  // 6.64, which rounds up to 7 and gives 128.
  return static_cast<int>(std::min(std::exp2(std::ceil(std::log2(std::max(n, 1.0)))), largest));
}

int surface_find_size(Vec2 size) { return closest_power(std::max(size.x, size.y)); }

rt::Surface surface_create_safe(Vec2 size) {
  const int side = surface_find_size(size);
  return rt::gfx().make_surface(side, side);
}

void draw_sprite_palette(const rt::Instance& self, rt::SpriteId palette, int column) {
  // The guard needs a name: a temporary would end before draw_self runs.
  const auto swap = rt::gfx().use(rt::PaletteSwap{palette, column});
  self.draw_self();
}

void draw_parallax_scrolling(rt::SpriteId background, Vec2 at) {
  at.x = rt::nearest(at.x);
  rt::gfx().draw_sprite(background, at);
  rt::gfx().draw_sprite(background, at - Vec2{rt::sprites().size(background).x, 0});
}

rt::Bytes buffer_surface_create(int width, int height) {
  // Starting with sizeof makes the whole product std::size_t, four bytes a pixel.
  return rt::Bytes(sizeof(std::uint32_t) * width * height);
}

void buffer_set_surfaceW(std::span<const std::uint8_t> buffer, rt::Surface& surface) {
  surface.clear();
  const auto target = rt::gfx().target(surface);
  rt::ByteReader pixels(buffer);
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      // Bytes are read lowest first, so blue leads and alpha comes last. All four must be read for
      // each pixel to stay in step.
      const int blue = pixels.u8();
      const int green = pixels.u8();
      const int red = pixels.u8();
      const double alpha = pixels.u8() / 255.0;
      rt::gfx().draw_point({1.0 * x, 1.0 * y}, rt::rgb(red, green, blue), alpha);
    }
  }
}

}  // namespace mv
