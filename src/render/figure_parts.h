#pragma once

// Figures put together from loose sprites, each with its own offset and look.

#include <span>

#include "core/basics.h"
#include "runtime/ids.h"

namespace mv {

struct FigurePart {
  Vec2 offset;
  Colour colour = Col::white;
  double alpha = 1;
  Vec2 scale{1, 1};
  rt::SpriteId sprite = rt::SpriteId::none;
  double angle = 0;
};

/// Where and how the whole figure stands.
struct FigurePose {
  Vec2 at;
  double z = 0;
  Side square_direction = Side::right;
  int head_spin = 0;  ///< the frame of part 0, the head
  double image_index = 0;
  Vec2 mirror_scale{1, 1};  ///< of its mirror image, which is also turned upside down
};

struct FigurePass {
  bool outline = false;  ///< black, and a little larger
  bool mirror = false;
};

/// A part with one frame for each facing.
void draw_array(std::span<const FigurePart> parts, int part, const FigurePose& pose,
                FigurePass pass);
/// A part with a walk cycle for each facing.
void draw_anime_array(std::span<const FigurePart> parts, int part, const FigurePose& pose,
                      FigurePass pass);
/// Another sprite in a part's place, stretched across by `widen`.
void draw_array_sprite(std::span<const FigurePart> parts, int part, const FigurePose& pose,
                       FigurePass pass, rt::SpriteId sprite, double widen);

}  // namespace mv
