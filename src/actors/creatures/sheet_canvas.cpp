/*
 * Paints sprite layers onto a character sheet in main memory. `paint_layer` goes through the small
 * art cell pixel by pixel, finds the matching sprite pixel, swaps its colour by palette, tints and
 * blends it, and writes the result as an enlarged block. Layers build on what is already there, so
 * the caller's order decides what covers what.
 */
#include "actors/creatures/sheet_canvas.h"

namespace mv {
namespace {

// 40 / 4 = 10 pixels of art to a side.
constexpr int art_cell = sheet_cell / sheet_zoom;
constexpr int opaque = 255;

// A frame may be a part of a larger image, hence the offset. `at` is not checked here and must lie
// inside the frame.
rt::Pixel pixel_of(const rt::SpriteFrame& frame, Cell at) {
  return (*frame.image)(frame.part.x1 + at.x, frame.part.y1 + at.y);
}

// Column 0 of the palette lists the colours used in the art, and the same row in the chosen column
// holds the replacement. A colour that is not listed stays as it is.
Colour swapped(Colour colour, const rt::PaletteSwap& swap) {
  const int rows = rt::sprites()[swap.palette].height;
  for (int row = 0; row < rows; ++row) {
    if (palette_colour(swap.palette, 0, row) == colour) {
      return palette_colour(swap.palette, swap.column, row);
    }
  }
  return colour;
}

/// `colour`, multiplied by `tint`, laid over a pixel with the given coverage.
rt::Pixel laid_over(rt::Pixel under, Colour colour, Colour tint, int alpha) {
  // What shows of the lower pixel shrinks with the coverage above it. At alpha 128 over an opaque
  // pixel, 127 remains, so an untinted 200 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
  // Both alphas at 0 would divide by zero, which is why `paint_layer` skips clear pixels.
  const int showing = under.alpha * (opaque - alpha) / opaque;
  const auto channel = [&](int top, int factor, int bottom) {
    return static_cast<std::uint8_t>((top * factor / opaque * alpha + bottom * showing) /
                                     (alpha + showing));
  };
  return {channel(colour.red(), tint.red(), under.red),
          channel(colour.green(), tint.green(), under.green),
          channel(colour.blue(), tint.blue(), under.blue),
          static_cast<std::uint8_t>(alpha + showing)};
}

}  // namespace

rt::Image blank_sheet() {
  return rt::Image(sheet_cell * walk_frames, sheet_cell * static_cast<int>(sides.size()));
}

Colour palette_colour(rt::SpriteId palette, int column, int row) {
  return pixel_of(rt::sprites()[palette].frame(0), {column, row}).colour();
}

void paint_layer(rt::Image& sheet, SheetCell cell, const SheetLayer& layer) {
  const rt::Sprite& sprite = rt::sprites()[layer.sprite];
  if (sprite.frames.empty()) return;
  const rt::SpriteFrame& frame = sprite.frame(layer.frame);
  const Cell centre{art_cell / 2, art_cell / 2 + layer.lowered};
  // Added to a spot in the cell, this gives the sprite's pixel. An origin of (8, 8) and a centre
  // of (5, 5) make (3, 3), so spot (5, 5) reads the origin itself. Lowering by 2 moves the origin
  // to spot (5, 7).
  const Cell shift = nearest_cell(sprite.origin) - centre;
  const Cell corner = Cell{cell.walk_frame, cell.row()} * sheet_cell;

  for (const Cell spot : Region{0, 0, art_cell - 1, art_cell - 1}) {
    // Mirroring flips the spot within the cell before the shift: spot 0 reads what spot 9 would.
    const Cell source = Cell{layer.mirrored ? art_cell - 1 - spot.x : spot.x, spot.y} + shift;
    if (!Region{0, 0, sprite.width - 1, sprite.height - 1}.contains(source)) continue;
    const rt::Pixel paint = pixel_of(frame, source);
    if (paint.alpha == 0) continue;

    const Cell at = corner + spot * sheet_zoom;
    // One pixel can stand for the whole block below it, since every layer writes blocks of a
    // single colour.
    const rt::Pixel result =
        laid_over(sheet(at.x, at.y), swapped(paint.colour(), layer.swap), layer.tint, paint.alpha);
    for (int row = 0; row < sheet_zoom; ++row) {
      std::fill_n(&sheet(at.x, at.y + row), sheet_zoom, result);
    }
  }
}

}  // namespace mv
