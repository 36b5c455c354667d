/*
 * Checks how the runtime's values are stored and ordered: containers written as printable text and
 * read back, map forms spoiled on purpose, a priority queue, code points and binary records. The
 * text tests go from exact output, through round trips, to input that must be refused. The damage
 * tests spoil a good form at a chosen place, so what they expect depends on the exact layout that
 * to_text gives.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/data/bytes.h"
#include "runtime/data/code_points.h"
#include "runtime/data/text_form.h"

namespace rt {
namespace {

using namespace std::string_literals;

const List awkward{{}, 0.1, -1e300, 5e-324, HUGE_VAL, "", "7", "3:a,*%41", "\0\n\xff"s};

TEST(TextForm, IsStable) {
  // The length counts the escaped text, so the letter and its line break give 4:a%0A. The string
  // key is written 1:1, and the lone comma after it is its empty value.
  EXPECT_EQ(to_text(Map{{1, "a\n"}, {"1", {}}}), "M2,1,4:a%0A1:1,");
  Grid<Value> grid(64, 64, 0);
  grid(0, 1) = -0.0;
  // Zero and minus zero compare equal but must not share a run, so the first two of the 4096 cells
  // stand alone and 4094 are left.
  EXPECT_EQ(to_text(grid), "G64,64,0,-0,4094*0,");
}

TEST(TextForm, GivesEverythingBackAndNoticesTruncation) {
  const auto check = [](const auto& container, auto read) {
    const std::string text = to_text(container);
    EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) << text;
    EXPECT_TRUE(read(text) == container) << text;
    for (std::size_t size = 0; size < text.size(); ++size) EXPECT_FALSE(read(text.substr(0, size)));
    EXPECT_FALSE(read(text + ","));
  };
  Map map{{7, to_text(awkward)}};
  Grid<Value> grid(3, 5, "same");
  PriorityQueue<Value> queue;
  for (std::size_t i = 0; i < awkward.size(); ++i) {
    map[awkward[i]] = i;
    grid.cells()[i] = awkward[i];
    queue.add(awkward[i], static_cast<double>(i % 2));
  }
  check(awkward, list_from_text);
  check(List{}, list_from_text);
  check(Queue(awkward.begin(), awkward.end()), queue_from_text);
  check(map, map_from_text);
  check(grid, grid_from_text);
  check(queue, priority_queue_from_text);
}

TEST(TextForm, KeepsAStoredNan) {
  // Nothing the game writes is NaN, but a file that holds one must not be lost for it.
  const std::optional<Map> read = map_from_text(to_text(Map{{1, std::nan("")}}));
  ASSERT_TRUE(read);
  // A NaN is unequal even to itself, so the number is tested directly.
  EXPECT_TRUE(std::isnan(read->at(1).number()));
  EXPECT_EQ(to_text(*read), "M1,1,nan,");
}

TEST(TextForm, RefusesHostileText) {
  // 4294967296 squared is 2 to the 64th, which wraps to 0 in 64 bits, so the bare product cannot
  // serve as a size check. 99980001 is exactly 9999 times 9999: that grid is refused although its
  // run fits. In the last text priority 2 comes before 1.
  for (const char* text :
       {"L99999999999999,", "L-1,", "L1,1x,", "L1,9:a", "L1,2:%4", "L1,3:%zz", "L1,1:\n", "L2,2*0,",
        "M2,1,1,1,2,", "M1,nan,1,", "G9999,9999,99980001*0,", "G4294967296,4294967296,",
        "G1,2,3*0,", "G1,2,0*0,2*0,", "G1,2,2*1:a", "P1,nan,1,", "P2,2,,1,,"}) {
    EXPECT_FALSE(list_from_text(text) || map_from_text(text) || grid_from_text(text) ||
                 priority_queue_from_text(text))
        << text;
  }
}

/// A map's form as the bytes of a file, with the byte at `at` changed to `byte`.
std::string damaged(const Map& map, std::size_t at, char byte) {
  std::string form = to_text(map);
  form.at(at) = byte;
  return form;
}

TEST(DamagedMapForm, IsReadInPlaceUpToItsFirstFault) {
  const Map map{{1, 2}, {"a", "xy"}, {"b", 3}};
  const std::string form = to_text(map);  // M3,1,2,1:a2:xy1:b3,
  const Map first_two{{1, 2}, {"a", "xy"}};
  // Without its closing comma the 3 might be the start of a longer number, so the whole entry for
  // b is dropped.
  EXPECT_EQ(map_entries_in_place(form.substr(0, form.size() - 1)), first_two);
  EXPECT_EQ(map_entries_in_place(form + "7,8,"), map);  // no more than it says it holds
  EXPECT_EQ(map_entries_in_place(damaged(map, form.find("xy"), '\x01')), (Map{{1, 2}}));
  EXPECT_TRUE(map_entries_in_place(damaged(map, 0, 'L')).empty());
}

TEST(DamagedMapForm, FindsWholeEntriesAfterAFaultAndNothingWithinThem) {
  // The key is written again inside the value of the entry under it, as a record names its slot.
  const std::string inner = to_text(Map{{"GS1", "inner"}});
  const Map map{{0, "%\x01"}, {"GS1", inner}, {"GS1 CRC", 7}, {"GS2", "two"}};
  const std::string form = to_text(map);
  const auto values = [](std::string_view bytes, std::string_view key) {
    std::vector<std::pair<Value, std::optional<Value>>> found;
    for (FoundEntry& entry : find_map_entries(bytes, key, "GS1 CRC")) {
      found.emplace_back(std::move(entry.value), std::move(entry.then));
    }
    return found;
  };
  using Found = std::vector<std::pair<Value, std::optional<Value>>>;
  const std::size_t escape = form.find('%');
  // Both faults lie before the GS1 entry: a count that is no number, and an escape turned into
  // %z5. The search must pick up again after them.
  for (const std::string& bytes : {form, damaged(map, 1, 'x'), damaged(map, escape + 1, 'z')}) {
    EXPECT_EQ(values(bytes, "GS1"), (Found{{inner, 7}})) << bytes;
    EXPECT_EQ(values(bytes, "GS2"), (Found{{"two", std::nullopt}})) << bytes;
  }
  // A value that cannot be read whole is no entry, though what it holds may still be found.
  EXPECT_EQ(values(damaged(map, form.find(inner), '\x7f'), "GS1"), (Found{{"inner", 7}}));
  const std::string cut = form.substr(0, form.find("%01") + 2);  // ends inside an escape
  EXPECT_EQ(values(cut, "0"), Found{});
  EXPECT_EQ(values(form.substr(0, form.find("7,")), "GS1 CRC"), Found{});
}

TEST(DamagedMapForm, KeepsWhatIsLeftOfATextThatNoLongerReads) {
  const std::string text = "M1,3:GS13:a%b";  // a record, which names its own slot
  const std::string form = to_text(Map{{"GS1", text}, {"GS2", 2}});  // M2,3:GS115:M1,…a%25b3:GS22,
  const auto changed = [&form](std::string_view from, std::string_view to) {
    std::string bytes = form;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  // Faulty bytes are kept as they stand while good escapes are still decoded: %2z stays, %25
  // becomes a percent sign. With thirty nines for a length, the text runs to the end of the bytes
  // and takes in the entry for GS2 as well.
  const struct {
    std::string bytes;
    const char* key;
    std::optional<std::string> left;
  } cases[] = {
      {form, "GS1", text},  // not the shorter text that follows the key within it
      {changed("a%", "\x01%"), "GS1", "M1,3:GS13:\x01%b"},
      {changed("a%", "\xB2%"), "GS1", "M1,3:GS13:\xB2%b"},
      {changed("%25", "%2z"), "GS1", "M1,3:GS13:a%2zb"},
      {form.substr(0, form.find("%25") + 2), "GS1", "M1,3:GS13:a%2"},
      {changed("15:", std::string(30, '9') + ":"), "GS1", text + "3:GS22,"},
      {form, "GS2", std::nullopt},  // a number
      {form, "GS3", std::nullopt},
  };
  for (const auto& damage : cases) {
    EXPECT_EQ(find_damaged_text(damage.bytes, damage.key), damage.left) << damage.bytes;
  }
}

TEST(PriorityQueue, GivesTheFirstAddedAmongEquals) {
  PriorityQueue<char> queue;
  // Capitals come before small letters in ASCII, so they get priority 1 and the others 0.
  for (const char letter : "aAbBcC"s) queue.add(letter, letter < 'a');
  EXPECT_TRUE(queue.remove('B'));
  std::string taken;
  taken += queue.take_min();
  while (!queue.empty()) taken += queue.take_max();
  EXPECT_EQ(taken, "aACbc");
}

TEST(CodePoints, CarryAnyValueAndSurviveDamage) {
  const std::u32string codes{0, 0x7f, 0x80, 0x7ff, 0x800, 0xd800, 0x10000, 0x7fffffff, 0xffffffff};
  EXPECT_EQ(to_code_points(from_code_points(codes)), codes);
  EXPECT_EQ(from_code_points(U"\u00e9\u20ac\U0001f600"), "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
  // A byte that fits no sequence gives one U+FFFD, so c0 80 gives two, and the z after the cut
  // sequence is kept.
  EXPECT_EQ(to_code_points("\xc0\x80z\xe2z\xff\xc3"), U"\ufffd\ufffdz\ufffdz\ufffd\ufffd");
}

TEST(Bytes, AreLittleEndianAndNeverReadPastTheEnd) {
  ByteWriter writer;
  writer.s16(-2);
  writer.f32(1);
  writer.text("a");
  writer.u8(9);
  EXPECT_EQ(writer.bytes(), (Bytes{0xfe, 0xff, 0, 0, 0x80, 0x3f, 'a', 0, 9}));

  ByteReader reader(writer.bytes());
  EXPECT_EQ(reader.s16(), -2);
  EXPECT_EQ(reader.f32(), 1);
  EXPECT_EQ(reader.text(), "a");
  // Reads from a copy, so the original keeps its place and stays ok. Only the byte 9 is left, with
  // no null after it, and the text comes back empty.
  EXPECT_EQ(ByteReader(reader).text(), "");
  EXPECT_TRUE(reader.ok());
  // Two bytes are asked for and one is left. The failure lasts: the u8 that follows gives 0, not
  // the 9.
  EXPECT_EQ(reader.u16(), 0);
  EXPECT_EQ(reader.u8(), 0);
  EXPECT_FALSE(reader.ok());
}

}  // namespace
}  // namespace rt
