#pragma once

#include "runtime/data/grid.h"
#include "runtime/image.h"

namespace rt {

inline constexpr Pixel white_pixel{255, 255, 255, 255};

inline Region bounds_of(const Image& image) {
  return {0, 0, image.width() - 1, image.height() - 1};
}

/// A transparent picture as large as `part`.
Image blank_image(const Region& part);

/// A copy of `part`, which must lie inside the picture, with its edge repeated `border` times.
Image cut_out(const Image& image, const Region& part, int border = 0);

/// Stretched without filtering. An empty picture gives a transparent one.
Image resized(const Image& image, int width, int height);

}  // namespace rt
