#pragma once

#include <vector>

#include "bake/picture.h"

namespace bake {

inline constexpr int atlas_side = 2048;
/// Each frame's edge pixels are repeated round it, so that filtering never reads a neighbour.
inline constexpr int frame_border = 1;
inline constexpr int largest_frame = atlas_side - 2 * frame_border;

/// Where a frame's own top left pixel lies.
struct Placement {
  int atlas = 0, x = 0, y = 0;
};

struct Atlases {
  std::vector<Picture> pages;
  std::vector<std::vector<Placement>> placements;  // by sprite, then frame
};

/// Packs every frame. Small sprites go first, so they share page 0 and are drawn in one batch.
Atlases pack_atlases(const std::vector<const Art*>& sprites);

}  // namespace bake
