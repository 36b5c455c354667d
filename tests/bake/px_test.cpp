/*
 * Parses small pieces of pixel art source and checks the frames, origins and boxes that come out,
 * then the line that a fault is blamed on. Every source goes through draw, which parses it with
 * one shared palette and asks the library for the art called "it", so faults may arise in either
 * step.
 */
#include <gtest/gtest.h>

#include "bake/palette.h"
#include "bake/px_library.h"
#include "bake/transforms.h"

namespace bake {
namespace {

const Palette palette = parse_palette(split_lines("palette", "r ff0000 red\ng 00ff0080 green"));

/// Draws the art called "it".
Art draw(const std::string& source) {
  PxLibrary library;
  library.add(parse_px(split_lines("test.px", source), palette));
  return library.art("it", {});
}

TEST(Px, ReadsFramesAcrossThenDown) {
  const Art art = draw(
      "colour @ 0000ff blue\n"
      "sprite it 2x2 origin 1.5,2 mask precise\n"
      ".r .g\n.. ..\n\n.@\n..\n");
  ASSERT_EQ(art.frames.size(), 3u);
  EXPECT_EQ(art.frames[0].at(1, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(art.frames[1].at(1, 0), (Rgba{0, 255, 0, 128}));
  EXPECT_EQ(art.frames[2].at(1, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(art.origin_x, 1.5);
  EXPECT_TRUE(art.precise);
  // The drawn pixel is at (1, 0) in all three frames, and the box counts its last pixel as inside.
  EXPECT_EQ(collision_box(art), (Box{1, 0, 1, 0}));
}

TEST(Px, DerivedFormsEqualTheArtDrawnByHand) {
  const std::string base = "\npiece base 3x1 origin 1,0 bbox 0,0,1,0\nrg.";
  // Mirroring three pixels moves an origin of 1 to 3 - 1 = 2, since it is measured from the edge,
  // while the box from pixel 0 to 1 becomes 1 to 2. In the last case the mirror comes before the
  // turn: .gr turns into a column, and moving it up by one leaves g, r and a clear pixel.
  const std::pair<const char*, const char*> cases[] = {
      {"mirror base", "3x1 origin 2,0 bbox 1,0,2,0\n.gr"},
      {"recolour base rg=gr", "3x1 origin 1,0 bbox 0,0,1,0\ngr."},
      {"scale base 2", "6x2 origin 2,0 bbox 0,0,3,1\nrrgg..\nrrgg.."},
      {"1x3 compose\nframe\nput base 0,0 turn 90\nframe\nput base:0 0,-1 mirror turn 90",
       "1x3\nr g\ng r\n. ."},
  };
  for (const auto& [derived, by_hand] : cases) {
    SCOPED_TRACE(derived);
    const Art actual = draw(std::string("sprite it ") + derived + base);
    const Art expected = draw(std::string("sprite it ") + by_hand);
    EXPECT_EQ(actual.frames, expected.frames);
    EXPECT_EQ(actual.origin_x, expected.origin_x);
    EXPECT_EQ(actual.bbox, expected.bbox);
  }
}

TEST(Px, FaultsNameTheirLine) {
  // Comments and blank lines count towards the line number. A bad row is blamed on itself, but too
  // many rows on the heading.
  const std::pair<const char*, const char*> cases[] = {
      {"# comment\n\nsprite it 2x1\nrrr", "test.px:4:"},
      {"sprite it 1x1\n?", "test.px:2:"},
      {"sprite it 1x2\nr r\nr", "test.px:3:"},
      {"sprite it 1x2\nr\nr\nr", "test.px:1:"},
      {"sprite it 0x1", "test.px:1:"},
      {"sprite it 1x1\nr\npiece it 1x1\nr", "test.px:3:"},
      {"sprite it mirror other\npiece other mirror it", "test.px:2:"},
      {"sprite it 1x1 compose\nput dot:1 0,0\npiece dot 1x1\nr", "test.px:2:"},
      {"sprite it scale nothing 2", "test.px:1:"},
  };
  for (const auto& [source, place] : cases) {
    try {
      draw(source);
      ADD_FAILURE() << "accepted: " << source;
    } catch (const SourceError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(place)) << error.what();
    }
  }
}

}  // namespace
}  // namespace bake
