#pragma once

#include <utility>
#include <vector>

#include "bake/picture.h"

namespace bake {

Picture mirrored(const Picture& picture);  // left to right
Picture flipped(const Picture& picture);   // top to bottom
Picture turned_clockwise(const Picture& picture);

/// Pairs of old and new colour, all swapped at once.
using ColourSwaps = std::vector<std::pair<Rgba, Rgba>>;
Picture recoloured(const Picture& picture, const ColourSwaps& swaps);

/// These carry the origin and the collision box along.
Art mirrored(Art art);
Art enlarged(Art art, int factor);

/// The stated box, or else the one round every visible pixel; blank art is all box.
Box collision_box(const Art& art);

}  // namespace bake
