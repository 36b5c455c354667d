#include "runtime/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "folders.h"
#include "runtime/image.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

using testing::ElementsAre;

class FilesTest : public testing::Test {
 protected:
  test::TemporaryFolder folder;
  Runtime runtime{{.storage = folder.path()}};
};

TEST_F(FilesTest, NamesAreTakenFromTheStorageFolderAndReadsAreBounded) {
  ASSERT_TRUE(write_file("b.dat", "four") && write_file("a.dat", "") && write_file("c.txt", "x"));
  std::filesystem::create_directory(folder.path() / "folder.dat");
  EXPECT_EQ(read_file(folder.path() / "b.dat", 4), "four");
  EXPECT_EQ(read_file("b.dat", 3), std::nullopt);
  EXPECT_EQ(read_file("a.dat"), "");
  EXPECT_EQ(read_file("folder.dat"), std::nullopt);
  EXPECT_EQ(read_file("/dev/zero"), std::nullopt);
  EXPECT_THAT(find_files("*.dat"), ElementsAre("a.dat", "b.dat"));
  EXPECT_THAT(find_files("nowhere/*"), ElementsAre());

  EXPECT_TRUE(rename_file("b.dat", "a.dat"));
  EXPECT_FALSE(rename_file("b.dat", "a.dat"));
  EXPECT_EQ(read_file("a.dat"), "four");
}

TEST_F(FilesTest, AWriteThatFailsHalfWaySaysSoAndKeepsTheOldFile) {
  ASSERT_TRUE(write_file("save", "old"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearly_full{.rlim_cur = 10, .rlim_max = usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearly_full);
  const FileWrite written = write_file("save", std::string(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(write_file("nowhere/save", "new"));
  EXPECT_EQ(read_file("save"), "old");
  EXPECT_THAT(find_files("*"), ElementsAre("save"));
}

TEST_F(FilesTest, AMapComesBackExactlyAndAnyDamageIsToldFromAbsence) {
  const Map map{{1, 0.1}, {"1", "two\nlines"}, {-2.5, -1e300}};
  EXPECT_EQ(load_map("save").status, StoredMap::Status::missing);
  ASSERT_TRUE(save_map(map, "save"));
  EXPECT_EQ(load_map("save").status, StoredMap::Status::loaded);
  EXPECT_EQ(load_map("save").map, map);

  const std::string bytes = encode_map_file(map);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string flipped = bytes;
    flipped[at] ^= 1;
    EXPECT_FALSE(decode_map_file(flipped) || decode_map_file(bytes.substr(0, at))) << at;
  }
  ASSERT_TRUE(write_file("save", ""));
  EXPECT_EQ(load_map("save").status, StoredMap::Status::unreadable);
}

TEST_F(FilesTest, APictureComesBackExactlyUnlessDamagedOrTooLarge) {
  Image picture(3, 2, {10, 20, 30, 255});
  picture(2, 1) = {200, 100, 50, 7};
  ASSERT_TRUE(save_png(picture, "slot.png"));
  EXPECT_EQ(load_png("slot.png", 3), picture);
  EXPECT_EQ(load_png("slot.png", 2), std::nullopt);

  const std::string bytes = *read_file("slot.png");
  EXPECT_EQ(decode_png(bytes.substr(0, bytes.size() / 2)), std::nullopt);
  EXPECT_EQ(decode_png(""), std::nullopt);
  EXPECT_FALSE(save_png({}, "empty.png"));
}

}  // namespace
}  // namespace rt
