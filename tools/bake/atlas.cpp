/*
 * Lays the frames of all sprites on atlas pages and records where each one landed. Every frame
 * gets a cell whose id leads back to its sprite and frame; cells are split into small and large,
 * and each turn of the loop fills one page with what still waits. The page is then cut to the size
 * its cells need, and the frames are stamped on it.
 */
#include "bake/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "bake/bleed.h"

namespace bake {
namespace {

/// Pixels in all frames together: enough for any tile sheet or font.
constexpr std::size_t small_sprite_area = 384 * 384;

/// A page that is filled in rounds, each round in whatever room the earlier ones left.
class PagePacker {
 public:
  // The context keeps a pointer to the nodes, so they are sized first and must never be resized.
  // One node for each column lets stb_rect_pack place cells to the exact pixel.
  PagePacker() : nodes_(atlas_side) {
    stbrp_init_target(&context_, atlas_side, atlas_side, nodes_.data(), atlas_side);
  }
  PagePacker(const PagePacker&) = delete;  // the context points into itself
  PagePacker& operator=(const PagePacker&) = delete;

  /// Moves the cells that fit out of `waiting`.
  void take(std::vector<stbrp_rect>& waiting) {
    if (waiting.empty()) return;
    stbrp_pack_rects(&context_, waiting.data(), static_cast<int>(waiting.size()));
    const auto packed = [](const stbrp_rect& cell) { return cell.was_packed != 0; };
    // Copies before erasing. Cells that did not fit stay in `waiting` for the next page.
    std::ranges::copy_if(waiting, std::back_inserter(cells_), packed);
    std::erase_if(waiting, packed);
  }

  const std::vector<stbrp_rect>& cells() const { return cells_; }

 private:
  stbrp_context context_{};
  std::vector<stbrp_node> nodes_;
  std::vector<stbrp_rect> cells_;
};

// Cells that reach 700 by 300 give a page of 1024 by 512, and no cells give 1 by 1. As atlas_side
// is itself a power of two, rounding up never exceeds it.
Picture page_to_hold(const std::vector<stbrp_rect>& cells) {
  int width = 1;
  int height = 1;
  for (const stbrp_rect& cell : cells) {
    width = std::max(width, cell.x + cell.w);
    height = std::max(height, cell.y + cell.h);
  }
  // Powers of two keep texture coordinates exact.
  return {static_cast<int>(std::bit_ceil<unsigned>(width)),
          static_cast<int>(std::bit_ceil<unsigned>(height))};
}

// Clamping makes column -1 read column 0 and column `width` read the last one. The frame must not
// be empty, and its cell must include the border or this would write over a neighbour.
void stamp_with_border(Picture& page, const Picture& frame, const Placement& place) {
  for (int y = -frame_border; y < frame.height() + frame_border; ++y) {
    for (int x = -frame_border; x < frame.width() + frame_border; ++x) {
      page.at(place.x + x, place.y + y) =
          frame.at(std::clamp(x, 0, frame.width() - 1), std::clamp(y, 0, frame.height() - 1));
    }
  }
}

}  // namespace

Atlases pack_atlases(const std::vector<const Art*>& sprites) {
  struct Owner {
    std::size_t sprite, frame;
  };
  Atlases atlases;
  std::vector<Owner> owners;  // by cell id
  std::vector<stbrp_rect> small;
  std::vector<stbrp_rect> large;
  for (std::size_t sprite = 0; sprite < sprites.size(); ++sprite) {
    const std::vector<Picture>& frames = sprites[sprite]->frames;
    atlases.placements.emplace_back(frames.size());
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
      // Counts a frame's area times the number of frames: 16 frames of 96 by 96 come to exactly
      // 384 * 384 and are still small.
      const bool is_small = frames[frame].pixels().size() * frames.size() <= small_sprite_area;
      (is_small ? small : large)
          .push_back({.id = static_cast<int>(owners.size()),
                      .w = frames[frame].width() + 2 * frame_border,
                      .h = frames[frame].height() + 2 * frame_border});
      // Pushed after the cell took the list's size as its id, so that id is this owner's index.
      owners.push_back({sprite, frame});
    }
  }

  // Runs at least once, so there is a page 0 even without sprites.
  do {
    PagePacker packer;
    packer.take(small);
    packer.take(large);
    // Nothing fitted on a fresh page, so nothing would fit on the next one either and the loop
    // would never end.
    if (packer.cells().empty() && !large.empty()) {
      throw std::runtime_error("a frame is larger than an atlas");
    }
    Picture page = page_to_hold(packer.cells());
    for (const stbrp_rect& cell : packer.cells()) {
      const auto [sprite, frame] = owners[cell.id];
      // The page is added only after its cells are stamped, so the count of pages so far is its
      // index.
      const Placement place{static_cast<int>(atlases.pages.size()), cell.x + frame_border,
                            cell.y + frame_border};
      atlases.placements[sprite][frame] = place;
      stamp_with_border(page, bled(sprites[sprite]->frames[frame]), place);
    }
    atlases.pages.push_back(std::move(page));
  } while (!small.empty() || !large.empty());
  return atlases;
}

}  // namespace bake
