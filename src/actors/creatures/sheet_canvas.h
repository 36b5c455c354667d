#pragma once

#include "actors/creatures/sheets.h"
#include "core/basics.h"
#include "runtime/graphics/style.h"
#include "runtime/image.h"

namespace mv {

/// One frame's place on a sheet.
struct SheetCell {
  Side facing;
  int walk_frame;

  int row() const { return static_cast<int>(facing); }
  int frame() const { return row() * walk_frames + walk_frame; }
};

struct SheetLayer {
  rt::SpriteId sprite = rt::SpriteId::none;
  int frame = 0;
  Colour tint = Col::white;
  bool mirrored = false;
  int lowered = 0;  ///< in the sprite's pixels
  rt::PaletteSwap swap{};
};

rt::Image blank_sheet();
/// Paints a layer enlarged, with its origin on the cell's centre, and never outside the cell.
void paint_layer(rt::Image& sheet, SheetCell cell, const SheetLayer& layer);
/// A pixel of the first frame of a palette image.
Colour palette_colour(rt::SpriteId palette, int column, int row);

}  // namespace mv
