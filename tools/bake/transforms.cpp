/*
 * Makes changed copies of pictures, and of whole art with its origin and collision box. Each
 * picture operation gives `generate` the new size and a function that tells, for a pixel of the
 * result, which colour it gets from the source. The art versions apply such a change to every
 * frame and then move the origin and box to match; both coordinates of a box's far corner are
 * inclusive.
 */
#include "bake/transforms.h"

#include <algorithm>

namespace bake {
namespace {

template <class ColourAt>
Picture generate(int width, int height, ColourAt colour_at) {
  Picture result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.at(x, y) = colour_at(x, y);
  }
  return result;
}

}  // namespace

Picture mirrored(const Picture& picture) {
  return generate(picture.width(), picture.height(),
                  [&](int x, int y) { return picture.at(picture.width() - 1 - x, y); });
}

Picture flipped(const Picture& picture) {
  return generate(picture.width(), picture.height(),
                  [&](int x, int y) { return picture.at(x, picture.height() - 1 - y); });
}

// Width and height change places. A picture 3 wide and 2 high becomes 2 wide and 3 high, and its
// top left pixel comes from (0, 1), the old bottom left.
Picture turned_clockwise(const Picture& picture) {
  return generate(picture.height(), picture.width(),
                  [&](int x, int y) { return picture.at(y, picture.height() - 1 - x); });
}

// Looks up the source's colour, never an already swapped one, so a pair of opposite swaps
// exchanges two colours. The first matching pair wins.
Picture recoloured(const Picture& picture, const ColourSwaps& swaps) {
  return generate(picture.width(), picture.height(), [&](int x, int y) {
    const auto swap = std::ranges::find(swaps, picture.at(x, y), &std::pair<Rgba, Rgba>::first);
    return swap == swaps.end() ? picture.at(x, y) : swap->second;
  });
}

Art mirrored(Art art) {
  const int width = art.frames.front().width();
  for (Picture& frame : art.frames) frame = mirrored(frame);
  // The origin mirrors as an edge between pixels, the box as pixels, hence the - 1 only below. At
  // width 16 an origin of 8 stays 8, while a box from 2 to 5 runs from 10 to 13; old right becomes
  // new left.
  art.origin_x = width - art.origin_x;
  if (const auto box = art.bbox) {
    art.bbox = Box{width - 1 - box->right, box->top, width - 1 - box->left, box->bottom};
  }
  return art;
}

Art enlarged(Art art, int factor) {
  for (Picture& frame : art.frames) frame = frame.enlarged(factor);
  art.origin_x *= factor;
  art.origin_y *= factor;
  if (const auto box = art.bbox) {
    // Pixel 3 enlarged twice covers 6 and 7, so an inclusive right edge of 3 becomes (3 + 1) * 2 -
    // 1 = 7.
    art.bbox = Box{box->left * factor, box->top * factor, (box->right + 1) * factor - 1,
                   (box->bottom + 1) * factor - 1};
  }
  return art;
}

Box collision_box(const Art& art) {
  if (art.bbox) return *art.bbox;
  const int width = art.frames.front().width();
  const int height = art.frames.front().height();
  // Starts inside out, so that the first visible pixel sets all four sides; a right side still at
  // -1 means that none was found.
  Box box{width, height, -1, -1};
  for (const Picture& frame : art.frames) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (frame.at(x, y).a == 0) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
  }
  return box.right < 0 ? Box{0, 0, width - 1, height - 1} : box;
}

}  // namespace bake
