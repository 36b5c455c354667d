// The core's pure routines: numbers, text and grids.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/containers.h"
#include "core/drawing.h"
#include "core/grids/fills.h"
#include "core/grids/grid_buffers.h"
#include "core/grids/grid_list.h"
#include "core/grids/grid_tools.h"
#include "core/grids/lines.h"
#include "core/numbers.h"
#include "core/text/markup.h"
#include "core/text/packing.h"
#include "core/text/strings.h"
#include "core/timing.h"
#include "runtime/data/code_points.h"

namespace mv {
namespace {

using testing::ElementsAre;

// Builds a grid from rows of digits, top row first. The first row sets the width, so there must be
// at least one row and none may be shorter than it.
Grid<int> grid_of(std::initializer_list<std::string_view> rows) {
  Grid<int> grid(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  for (const Cell c : grid.bounds()) grid[c] = rows.begin()[c.y][c.x] - '0';
  return grid;
}

TEST(Numbers, EachWrapKeepsItsOwnEdges) {
  // Zero and 360 are both possible results: 720 comes down to 0, while -360 comes up to 360.
  for (const auto& [angle, wrapped] : {std::pair{720.0, 0.0}, {-360, 360}, {-720.25, 359.75}}) {
    EXPECT_EQ(wrap360(angle), wrapped);
  }
  // The range 0 to 3 holds four numbers, and a value outside is moved by 4 once: -5 becomes -1,
  // still outside. The value is rounded too, so 2.6 gives 3.
  for (const auto& [value, wrapped] : {std::pair{-1.0, 3}, {4, 0}, {-5, -1}, {2.6, 3}}) {
    EXPECT_EQ(wrap(value, 0, 3), wrapped);
  }
  // One move by 361 is made here as well: 800 - 361 = 439.
  EXPECT_EQ(wrap(800, 0, 360), 439);
  // This one wraps fully: 10 modulo 4 is 2. For fractions the span is the plain difference, so 2.5
  // in 0 to 1 gives 0.5. The empty range 0 to -1 gives 0.
  EXPECT_EQ(wrapmodu(10, 0, 3), 2);
  EXPECT_EQ(wrapmodu(-1, 0, 3), 3);
  EXPECT_EQ(wrapmodu(2.5, 0, 1), 0.5);
  EXPECT_EQ(wrapmodu(-0.25, 0, 1), 0.75);
  EXPECT_EQ(wrapmodu(5, 0, -1), 0);
}

TEST(Numbers, DirectionTablesTakeAnyAngle) {
  // The fraction of a degree is dropped and whole turns are taken off: 36090 is 100 turns and 90
  // degrees, where y points up and is -1. Not-a-number reads as angle 0.
  EXPECT_EQ(xvector(359.9), xvector(359));
  EXPECT_EQ(yvector(-90), yvector(270));
  EXPECT_EQ(yvector(36090), -1);
  EXPECT_EQ(xvector(std::nan("")), 1);
}

TEST(Timing, WholeTicksAlternateAtSixtyFramesASecond) {
  Timing clock;
  std::vector<int> ticks;
  for (int frame = 0; frame < 6; ++frame) {
    clock.advance(1.0 / 60);
    ticks.push_back(clock.TF_update);
  }
  // A frame of 1/60 second is half a tick. The first frame gets a tick at once, and from the
  // second on every other frame has one.
  EXPECT_THAT(ticks, ElementsAre(1, 1, 0, 1, 0, 1));
  EXPECT_EQ(clock.time_factor, 0.5);
}

TEST(Timing, OneHitchIsSkippedAndARunOfThemIsCapped) {
  Timing clock;
  std::vector<double> factors;
  for (const double seconds : {1.0 / 60, 0.2, 0.2, 1.0 / 30}) {
    clock.advance(seconds);
    factors.push_back(clock.time_factor);
  }
  // The first long frame repeats the factor before it, 0.5. The second in a row counts, but its
  // 0.2 seconds, worth 6, are cut to 1.5. A normal frame of 1/30 second then gives 1.
  EXPECT_THAT(factors, ElementsAre(0.5, 0.5, 1.5, 1));
}

TEST(Packing, WritesTheStoredFormat) {
  // New codes start at 256, one for each pair of a match and the character after it. In ABABABA,
  // 256 is AB, 257 is BA and 258 is ABA; 258 is used as soon as it is made, so the reader meets it
  // before its own table has it.
  const std::pair<std::string_view, std::u32string> cases[] = {
      {"", U""},
      {"AAAA", {'A', 256, 'A'}},
      {"ABABABA", {'A', 'B', 256, 258}},
      {"TOBEORNOTTOBEORTOBEORNOT",
       U"TOBEORNOT" + std::u32string{256, 258, 260, 265, 259, 261, 263}},
  };
  for (const auto& [plain, packed] : cases) {
    EXPECT_EQ(rt::to_code_points(string_compress(plain).value()), packed);
    EXPECT_EQ(string_decompress(rt::from_code_points(packed)), plain);
  }
}

TEST(Packing, CodesPassTheSurrogatesAndSixteenBits) {
  rt::Random random;
  std::string text;
  // Random letters repeat in short stretches only, so the table grows past 0xffff. On the way the
  // codes have to step over 0xd800 to 0xdfff, which can't stand as characters in UTF-8.
  for (int i = 0; i < 900'000; ++i) text += static_cast<char>('a' + random.whole(15));
  const std::string packed = string_compress(text).value();
  EXPECT_GT(std::ranges::max(rt::to_code_points(packed)), 0xffffU);
  EXPECT_EQ(string_decompress(packed), text);
}

TEST(Packing, TakesOnlyWhatItCanReadBack) {
  const std::string a = "A", e_acute = "\u00e9";  // one byte and two in the stored text
  // The limit counts characters, not bytes: the accented text at the limit has twice as many bytes
  // and is still packed.
  const struct {
    const std::string& character;
    std::size_t count;
    bool packed;
  } cases[] = {
      {a, longest_unpacked_text, true},
      {e_acute, longest_unpacked_text, true},
      {a, longest_unpacked_text + 1, false},
  };
  for (const auto& [character, count, packed] : cases) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += character;
    const std::optional<std::string> packing = string_compress(text);
    ASSERT_EQ(packing.has_value(), packed) << count;
    if (packing) {
      EXPECT_EQ(string_decompress(*packing), text) << count;
    }
  }
}

TEST(Packing, RefusesACodeFirstAndABomb) {
  // The first code has nothing before it to build on, so 256 can't have a meaning yet.
  EXPECT_FALSE(string_decompress(rt::from_code_points(std::u32string{256, 'A'})));
  std::u32string bomb = U"A";
  // Each code here names the entry being made at that moment, one letter longer than the last: AA,
  // AAA and so on. Under 20,000 codes would unpack to some 195 million letters.
  for (char32_t code = 256; code < 20'000; ++code) bomb += code;
  EXPECT_FALSE(string_decompress(rt::from_code_points(bomb)));
}

TEST(Text, NamesAndNumbersReadWell) {
  EXPECT_EQ(string_normalize("Unicorn_Haunch_spr"), "Unicorn Haunch");
  EXPECT_EQ(string_normalize("gem_x"), "Gem X");
  for (const auto& [raw, tidy] :
       {std::pair{"2.500000", "2.5"}, {"10.000000", "10"}, {"0.000000", "0"}, {"100", "100"}}) {
    EXPECT_EQ(parse(raw), tidy);
  }
  // Negative zero loses its sign, whole numbers show no decimals and others show two places.
  EXPECT_EQ(number_text(-0.0), "0");
  EXPECT_EQ(number_text(1.5), "1.50");
  // Positions in the text count from 1, so 2 is the b.
  EXPECT_EQ(string_replace_at("abc", 2, "XY"), "aXYc");
  EXPECT_EQ(surface_find_size({100, 20}), 128);
}

TEST(Text, StrippingTagsLeavesWhatIsMalformed) {
  EXPECT_EQ(decolorize_text(colorize_text(Col::white, "HP:") + colorize_text(Col::red, "+5") + "#"),
            "HP:+5#");
  // Tags that are cut off, lack a number or have an unknown name stay in the text as they are.
  for (const char* text : {"[_c=", "[_c=]x", "[_c=12", "a[/_c", "[b]"}) {
    EXPECT_EQ(decolorize_text(text), text);
  }
}

TEST(Containers, APartedTextComesBackWhole) {
  rt::Map map;
  map_assign_parted(map, "log", "123456789", 4);
  // Nine characters in pieces of four fill three parts; the fourth must read as empty.
  EXPECT_EQ(map.at("log part 4"), "");
  EXPECT_EQ(map_find_parted_value(map, "log"), "123456789");
}

TEST(Grids, FloodFillTurnsCornersButNotDiagonals) {
  Grid<int> grid = grid_of({"00100", "00100", "00001", "11110"});
  EXPECT_EQ(custom_flood_fill(grid, {0, 0}, 7).size(), 12U);
  // The 0 at the bottom right touches the filled area by a corner only, so it stays.
  EXPECT_EQ(grid, grid_of({"77177", "77177", "77771", "11110"}));
  // The cell already holds 1, so there is nothing to fill; the next start lies outside the grid.
  EXPECT_FALSE(grid_flood_fill(grid, {2, 0}, 1));
  EXPECT_FALSE(grid_flood_fill(grid, {-1, 0}, 1));
}

TEST(Grids, ALineIsTheSameFromEitherEnd) {
  const auto cells = [](Cell from, Cell to) {
    std::vector<Cell> visited;
    // The comma expression records the cell and then returns true, which lets the walk go on.
    walk_line(from, to, [&](Cell cell) { return visited.push_back(cell), true; });
    return visited;
  };
  EXPECT_EQ(cells({0, 0}, {4, 2}), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
  // Asked for from {1, 3}, the walk still starts at {0, 0}; both directions visit the same cells
  // in one order.
  EXPECT_EQ(cells({1, 3}, {0, 0}), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
}

TEST(Grids, OnlyWhatLiesBetweenTheEndsBlocksSight) {
  for (const auto& [walls, sight] : {std::pair{"000", Sight::clear},
                                     {"100", Sight::ends_only},
                                     {"101", Sight::ends_only},
                                     {"010", Sight::blocked},
                                     {"111", Sight::blocked}}) {
    EXPECT_EQ(grid_get_line_check(grid_of({walls}), {0, 0}, {2, 0}), sight) << walls;
  }
  // Cells left of the grid add nothing, so the sum is 1 + 2.
  EXPECT_EQ(safe_grid_get_line_sum(grid_of({"123"}), {-3, 0}, {1, 0}), 3);
}

TEST(Grids, StampsShiftsAndMarksStayInside) {
  Grid<int> grid = grid_of({"000", "000"});
  // The ones of this stamp all fall above or right of the grid. Of the next stamp's, just the one
  // at {1, 0} lands inside, at {0, 1}.
  grid_replace_grid_region(grid, 5, grid_of({"11", "01"}), 1, Match::equal, {2, -1});
  grid_replace_grid_region(grid, 4, grid_of({"11", "01"}), 1, Match::equal, {-1, 1});
  EXPECT_EQ(grid, grid_of({"000", "400"}));
  // Shifting wraps round: the 4 goes from {0, 1} to {-1, 4}, which is {2, 0} in a grid of 3 by 2.
  grid_translate(grid, {-1, 3});
  EXPECT_EQ(grid, grid_of({"004", "000"}));

  Grid<int> near = grid_of({"1000", "0000", "0000"});
  grid_near(near, 0, 2);
  // The cells at {1, 0} and {0, 1} touch the 1 as well, but they lie on the border and keep their
  // 0.
  EXPECT_EQ(near, grid_of({"1000", "0200", "0000"}));
}

TEST(Grids, BuffersGoRowByRow) {
  const rt::Bytes bytes = grid_to_buffer(grid_of({"12", "34"}), &rt::ByteWriter::u8);
  EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 4));
  Grid<int> read(2, 2);
  EXPECT_TRUE(buffer_to_grid(bytes, read, &rt::ByteReader::u8));
  EXPECT_EQ(read, grid_of({"12", "34"}));
  // Four cells of two bytes need 8 bytes, and the buffer has 4.
  EXPECT_FALSE(buffer_to_grid(bytes, read, &rt::ByteReader::u16));
}

TEST(Grids, GridListsGrowAndLeaveTheFarCornerOutOfACheck) {
  GridList grid(3, 3);
  grid_list_force_set(grid, {2, 2}, 1, 9);
  // Writing at index 1 of an empty list fills index 0 with a 0.
  EXPECT_EQ(grid(2, 2), (rt::List{0, 9}));
  EXPECT_TRUE(grid_list_get_region(grid, grid.bounds(), 1, 9));
  // The 9 is in the region's last corner, which this check leaves out though the call above finds
  // it.
  EXPECT_FALSE(grid_list_check(grid, 1, 9, grid.bounds()));
  EXPECT_FALSE(grid_list_check_any(grid, 1, {3, 3}));
}

TEST(Grids, GridListWritesPassOverCellsOutsideTheGrid) {
  using Written = std::vector<std::pair<int, int>>;
  const auto written = [](const GridList& grid) {
    Written found;
    for (const Cell cell : grid.bounds()) {
      // A cell may hold no list at all, so that is tested before its length.
      if (grid[cell] && !grid[cell]->empty()) found.emplace_back(cell.x, cell.y);
    }
    return found;
  };
  // Unchecked, each cell outside but the last would land on one inside.
  const struct {
    // Numbered as x * 3 + y, the cell {1, 3} would be 6, which is the place of {2, 0}.
    Cell cell;
    bool inside;
  } cells[] = {{{2, 0}, true},   {{0, 2}, true},   {{1, 3}, false},
               {{1, -1}, false}, {{-1, 4}, false}, {{3, 0}, false}};
  for (const auto& [cell, inside] : cells) {
    SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
    GridList set = grid_list_create(3, 3);
    GridList forced(3, 3);
    grid_list_set(set, cell, 1, 7);
    grid_list_force_set(forced, cell, 1, 7);
    const Written expected = inside ? Written{{cell.x, cell.y}} : Written{};
    EXPECT_EQ(written(set), expected);
    EXPECT_EQ(written(forced), expected);
    if (inside) {
      EXPECT_EQ(grid_list_get(forced, cell, 1), 7);
    }
  }
}

}  // namespace
}  // namespace mv
