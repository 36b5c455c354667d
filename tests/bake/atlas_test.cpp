/*
 * Packs small hand-made pictures into atlas pages and reads single pixels back through the
 * placements, which are indexed by art and then by frame. A placement gives the page and the top
 * left pixel of the frame itself, inside its border.
 */
#include "bake/atlas.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(Atlas, BordersRepeatTheEdgeAndColourBleedsUnderClearPixels) {
  constexpr Rgba red{255, 0, 0, 255};
  Art art{.frames = {Picture(2, 1)}};
  art.frames[0].at(0, 0) = red;

  const Atlases atlases = pack_atlases({&art});
  const auto [page, x, y] = atlases.placements[0][0];
  EXPECT_EQ(atlases.pages[page].at(x, y), red);
  EXPECT_EQ(atlases.pages[page].at(x - 1, y - 1), red);
  // The clear pixel takes its neighbour's red but stays fully transparent, so smoothing across the
  // edge brings in no foreign colour.
  EXPECT_EQ(atlases.pages[page].at(x + 1, y), (Rgba{255, 0, 0, 0}));
}

TEST(Atlas, LargeFramesSpillOverAndSmallOnesStayOnTheFirstPage) {
  Art large;
  for (std::uint8_t shade = 0; shade < 5; ++shade) {
    // A shade for each frame, so a frame put in the wrong place or overlapped by another shows
    // below.
    large.frames.emplace_back(1022, 1022, Rgba{shade, 0, 0, 255});
  }
  const Art small{.frames = {Picture(8, 8)}};

  const Atlases atlases = pack_atlases({&large, &small});
  EXPECT_EQ(atlases.pages.size(), 2u);
  EXPECT_EQ(atlases.placements[1][0].atlas, 0);
  for (std::size_t frame = 0; frame < large.frames.size(); ++frame) {
    const auto [page, x, y] = atlases.placements[0][frame];
    EXPECT_EQ(atlases.pages[page].at(x + 1021, y + 1021), large.frames[frame].at(0, 0));
  }
}

}  // namespace
}  // namespace bake
