/*
 * Pins the level file format from both directions: a grid is written and compared with literal
 * bytes, and files built or damaged by hand are decoded. A file holds a four-byte stamp, one byte
 * per side, the version, four tile layers and then the zero-ended names of creatures and objects.
 * A name that cannot be placed is read as -1, which is written as "~", and the check on baked
 * rooms leans on that pair.
 */
#include "editor/level_file.h"

#include <gmock/gmock.h>

#include "core/objects.h"
#include "editor/placeable.h"
#include "folders.h"
#include "items/templates.h"
#include "runtime/files.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;

rt::Bytes bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A file of one cell without tiles, and without its filler.
rt::Bytes one_cell(const std::string& creature, const std::string& object) {
  // \001 has three digits because a shorter octal escape would swallow the '1' of the version. The
  // s suffix keeps the zeros inside the literal.
  std::string file = "abcd\1\0011.0\0"s;
  file.append(8, '\0').append(creature).append(1, '\0').append(object).append(1, '\0');
  return bytes(file);
}

TEST(LevelFile, MatchesItsLayoutByteForByte) {
  GridArray level = create_array_grid(2, 2);
  level[Layer::ground](0, 1) = 0x0102;
  level[Layer::wall](1, 0) = 31;
  level[Layer::overlay](1, 1) = 65535;
  level[Layer::creature](0, 1) = code_of(Obj::player);
  level[Layer::creature](1, 1) = 5;  // no such object
  level[Layer::object](0, 0) = -1;
  level[Layer::object](1, 0) = code_of(Obj::barrel);

  const rt::Bytes file = grid_array_write_buffer(level, 0x04030201);
  // Cells run down each column first, so ground (0, 1) is the second pair, low byte first: 0x0102
  // becomes 2, 1. The version is a literal of its own, since its '1' would otherwise join the
  // octal escape before it.
  EXPECT_EQ(file, bytes("\1\2\3\4\2\2"
                        "1.0\0"
                        "\0\0\2\1\0\0\0\0"
                        "\0\0\0\0\x1f\0\0\0"
                        "\0\0\0\0\0\0\0\0"
                        "\0\0\0\0\0\0\xff\xff"
                        "~\0player\0~\0~\0"
                        "~\0~\0barrel\0~\0"
                        "\0\0\0\0\0\0\0"s));
  // Stamp 4, sides 2, version 4, tiles 8 and two names of 2 make 22, leaving one byte of filler.
  EXPECT_EQ(grid_array_write_buffer(create_array_grid(1, 1), 0).size(), 23u);

  for (const int layer : {Layer::creature, Layer::object}) {
    // Codes 0, 5 and -1 were all written as "~", so the file cannot tell them apart.
    for (int& code : level[layer].cells()) code = code == 0 || code == 5 ? -1 : code;
  }
  const rt::test::TemporaryFolder folder;
  EXPECT_EQ(CP_1(file, folder.path() / "room.CLEAN"), level);
}

TEST(LevelFile, RefusesToWriteWhatItCannotHold) {
  EXPECT_THROW(grid_array_write_buffer(create_array_grid(256, 1), 0), LevelFileError);
  GridArray level = create_array_grid(1, 1);
  level[Layer::decoration](0, 0) = Tile::wall_torch;
  EXPECT_THROW(grid_array_write_buffer(level, 0), LevelFileError);
}

TEST(LevelFile, RefusesDamagedFiles) {
  const rt::Bytes whole = one_cell("imp", "barrel");
  EXPECT_NO_THROW(decode_level(whole));
  // The longest prefix lacks just the final zero of the object's name, and must fail too.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(decode_level({whole.data(), length}), LevelFileError) << length;
  }
  for (const int side_at : {4, 5}) {
    rt::Bytes flat = whole;
    flat[side_at] = 0;
    EXPECT_THROW(decode_level(flat), LevelFileError);
  }
  EXPECT_THROW(grid_array_read_buffer("no such level.CLEAN"), LevelFileError);

  rt::Bytes newer = whole;
  // Offset 8 is the digit after "1.", past four bytes of stamp and two of sides.
  newer[8] = '1';
  EXPECT_THAT([&] { decode_level(newer); },
              ThrowsMessage<LevelFileError>(
                  StrEq("No CLEAN patch available- File's version: 1.1Current version: 1.0")));
}

TEST(LevelFile, ReadsWhatCannotBePlacedAsNothing) {
  for (const char* name : {"renamed", "", "controller", "title_controller", "CLEAN_controller",
                           "entity", "arrow", "dropped_item", "game_over"}) {
    const GridArray level = decode_level(one_cell(name, name));
    EXPECT_EQ(level[Layer::creature](0, 0), -1) << name;
    EXPECT_EQ(level[Layer::object](0, 0), -1) << name;
  }
  EXPECT_EQ(decode_level(one_cell("~", "player"))[Layer::object](0, 0), -1);
  EXPECT_EQ(decode_level(one_cell("~", "hidden_room_controller"))[Layer::object](0, 0), 190);
}

TEST(LevelFile, AdmitsOnlyCreaturesThatHaveATemplate) {
  const EntityMap templates = SSDefine_Entity_Map();
  for (const rt::ObjectInfo& type : object_table()) {
    if (type.id == Obj::player || layer_for(type.id) != Layer::creature) continue;
    EXPECT_TRUE(templates.contains(type.id) || !can_be_placed(type.id, Layer::creature))
        << type.name;
  }
}

// The baker has a writer of its own, and takes object names on trust.
TEST(LevelFile, BakedRoomsAreAsTheEditorWouldSaveThem) {
  const std::filesystem::path folder = rt::test::baked_assets() / "rooms";
  const std::vector<std::string> names = rt::find_files(folder / "*");
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    const rt::Bytes file = *rt::read_bytes(folder / name);
    // An unknown object name would decode to -1 and be written back as "~", so the bytes would
    // differ.
    EXPECT_EQ(grid_array_write_buffer(decode_level(file), writer_stamp), file) << name;
  }
}

}  // namespace
}  // namespace mv
