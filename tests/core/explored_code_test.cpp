/*
 * Checks the text code that stores which cells of a floor have been explored. A grid is packed,
 * unpacked to compare the plain runs, then read back over a grid of another colour, with the seen
 * cells taking their colours from a full map. Damaged codes go straight to the reader.
 */
#include "core/explored_code.h"

#include "core/dungeon.h"
#include "core/text/packing.h"

namespace mv {
namespace {

const Grid<Colour> full_map = floor_grid(Col::blue);

TEST(ExploredCode, StoresRunsColumnByColumnAndReadsThemBack) {
  // Runs go down each column, % for unseen and $ for seen, and write one less than their length.
  // In the last case 3 unseen, 2 seen, 62 unseen, 2 seen and 4,027 unseen cells make 4,096. A grid
  // of one kind writes the full 4096.
  const struct {
    Region seen;
    std::string_view code;
  } cases[] = {
      {{}, "%4096"},
      {whole_floor, "$4096"},
      {{0, 0, 0, 0}, "$0%4094"},
      {{63, 63, 63, 63}, "%4094$0"},
      {{1, 0, 1, 0}, "%63$%4030"},
      {{0, 3, 1, 4}, "%2$1%61$1%4026"},
  };
  for (const auto& [seen, code] : cases) {
    SCOPED_TRACE(code);
    Grid<Colour> explored = floor_grid(unseen);
    explored.fill(seen, Col::red);
    const std::string packed = convert_nmap(explored);
    EXPECT_EQ(string_decompress(packed), code);

    Grid<Colour> read = floor_grid(Col::white);
    ASSERT_TRUE(unconvert_ngrid(read, packed, full_map));
    explored.fill(seen, Col::blue);  // the colours are the rebuilt floor's
    EXPECT_TRUE(read == explored);
  }
}

TEST(ExploredCode, ToleratesDamagedCodes) {
  // A sign without a number is one cell, stray letters are passed over, and a run too long stops
  // at the grid's end. Cells the code doesn't reach aren't made unseen.
  const struct {
    std::string_view code;
    long unseen_cells;
  } cases[] = {
      {"", 0}, {"%9", 10}, {"x%y%z$5%", 3}, {"%99999999999999999999$3", 4096}, {"$4095%7", 0}};
  for (const auto& [code, unseen_cells] : cases) {
    Grid<Colour> read = floor_grid(Col::white);
    ASSERT_TRUE(unconvert_ngrid(read, string_compress(code).value(), full_map)) << code;
    EXPECT_EQ(std::ranges::count(read.cells(), unseen), unseen_cells) << code;
  }

  Grid<Colour> untouched = floor_grid(unseen);
  EXPECT_FALSE(unconvert_ngrid(untouched, "\xff\xff", full_map));
  EXPECT_TRUE(untouched == floor_grid(unseen));
}

}  // namespace
}  // namespace mv
