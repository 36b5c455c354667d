#include "core/drawing.h"

namespace mv {

int closest_power(double n) {
  constexpr double largest = 100000000;
  return static_cast<int>(std::min(std::exp2(std::ceil(std::log2(std::max(n, 1.0)))), largest));
}

int surface_find_size(Vec2 size) { return closest_power(std::max(size.x, size.y)); }

rt::Surface surface_create_safe(Vec2 size) {
  const int side = surface_find_size(size);
  return rt::gfx().make_surface(side, side);
}

rt::Bytes buffer_surface_create(int width, int height) {
  return rt::Bytes(sizeof(std::uint32_t) * width * height);
}

void buffer_set_surfaceW(std::span<const std::uint8_t> buffer, rt::Surface& surface) {
  surface.clear();
  const auto target = rt::gfx().target(surface);
  rt::ByteReader pixels(buffer);
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const int blue = pixels.u8();
      const int green = pixels.u8();
      const int red = pixels.u8();
      const double alpha = pixels.u8() / 255.0;
      rt::gfx().draw_point({1.0 * x, 1.0 * y}, rt::rgb(red, green, blue), alpha);
    }
  }
}

}  // namespace mv
