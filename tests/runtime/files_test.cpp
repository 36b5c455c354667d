#include "runtime/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "decoys.h"
#include "folders.h"
#include "runtime/image.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using test::make_device;
using test::make_text;
using test::snapshot;
using test::Snapshot;
using testing::ElementsAre;

class FilesTest : public testing::Test {
 protected:
  /// Every temporary file below the folder.
  std::vector<std::string> temporary_files() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
    }
    return found;
  }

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

TEST_F(FilesTest, ALinkIsWrittenThroughOnlyToAFileOfTheKind) {
  const Image picture(2, 2, {10, 20, 30, 255});
  const std::string png = encode_png(picture).value();
  const std::string map = encode_map_file({{"GS1", "x"}});
  const struct {
    const char* target;
    FileKind kind;
    std::function<void(const fs::path&)> make;
    const char* in_the_way;  // none: written
  } cases[] = {
      {"a text file", png_file_kind, [](auto& at) { make_text(at, "the player's notes"); },
       "a link to a file of another kind"},
      {"an empty file", png_file_kind, [](auto& at) { make_text(at, ""); },
       "a link to a file of another kind"},
      {"a named pipe", png_file_kind, [](auto& at) { mkfifo(at.c_str(), 0644); },
       "a link to a named pipe"},
      {"a device", png_file_kind, make_device, "a link to a device"},
      {"a folder", png_file_kind, [](auto& at) { fs::create_directory(at); }, "a link to a folder"},
      {"a loop", png_file_kind, [](auto& at) { fs::create_symlink(at.filename(), at); },
       "a loop of links"},
      {"a link to a pipe", png_file_kind,
       [](auto& at) {
         mkfifo((at.string() + ".pipe").c_str(), 0644);
         fs::create_symlink(at.filename().string() + ".pipe", at);
       },
       "a link to a named pipe"},
      {"a map file where a picture goes", png_file_kind, [&](auto& at) { make_text(at, map); },
       "a link to a file of another kind"},
      {"a picture", png_file_kind, [&](auto& at) { make_text(at, png); }, nullptr},
      {"nothing yet", png_file_kind, [](auto&) {}, nullptr},
      {"a map file damaged further in", map_file_kind,
       [](auto& at) { make_text(at, "MAP1 0000\ntorn"); }, nullptr},
      {"an empty map file", map_file_kind, [](auto& at) { make_text(at, ""); }, nullptr},
      {"a text file where a map goes", map_file_kind, [](auto& at) { make_text(at, "root:x:0"); },
       "a link to a file of another kind"},
      {"any file, for no kind", {}, [](auto& at) { make_text(at, "notes"); }, nullptr},
      {"a device, for no kind", {}, make_device, "a link to a device"},
  };
  const fs::path decoys = folder.path() / "decoys";
  fs::create_directory(decoys);
  int number = 0;
  for (const auto& fit : cases) {
    const fs::path target = decoys / std::to_string(++number);
    fit.make(target);
    fs::create_symlink(target, folder.path() / "sav_1.png");
    const Snapshot before = snapshot(target);
    const std::string contents = fit.kind.opening == map_file_kind.opening ? map : png;

    EXPECT_EQ(check_write("sav_1.png", fit.kind).in_the_way, fit.in_the_way ? fit.in_the_way : "")
        << fit.target;
    const FileWrite written = write_file("sav_1.png", contents, fit.kind);
    EXPECT_TRUE(written.through_link) << fit.target;
    EXPECT_TRUE(fs::is_symlink(folder.path() / "sav_1.png")) << fit.target;
    if (fit.in_the_way) {
      EXPECT_EQ(written.status, FileWrite::Status::unfit) << fit.target;
      EXPECT_EQ(written.in_the_way, fit.in_the_way) << fit.target;
      EXPECT_TRUE(snapshot(target) == before) << fit.target;
    } else {
      EXPECT_TRUE(written) << fit.target;
      EXPECT_EQ(read_file(target), contents) << fit.target;
    }
    EXPECT_THAT(temporary_files(), ElementsAre()) << fit.target;
    fs::remove(folder.path() / "sav_1.png");
  }

  // What is no plain file under the name itself is left too.
  mkfifo((folder.path() / "sav_2.png").c_str(), 0644);
  const FileWrite over_a_pipe = save_png(picture, "sav_2.png");
  EXPECT_EQ(over_a_pipe.in_the_way, "a named pipe");
  EXPECT_FALSE(over_a_pipe.through_link);
  EXPECT_EQ(fs::symlink_status(folder.path() / "sav_2.png").type(), fs::file_type::fifo);
}

TEST_F(FilesTest, AFileKeepsItsModeAndACopyTakesTheModeOfWhatItCopies) {
  const fs::path save = folder.path() / "save", elsewhere = folder.path() / "elsewhere";
  ASSERT_TRUE(write_file("save", "MAP1 old"));
  ASSERT_EQ(chmod(save.c_str(), 0600), 0);
  make_text(elsewhere, "MAP1 there");
  ASSERT_EQ(chmod(elsewhere.c_str(), 0640), 0);
  fs::create_symlink("elsewhere", folder.path() / "linked");
  ASSERT_TRUE(write_file("save", "MAP1 new", map_file_kind));
  ASSERT_TRUE(write_file("linked", "MAP1 new", map_file_kind));
  EXPECT_EQ(snapshot(save).mode & 07777, 0600);
  EXPECT_EQ(snapshot(elsewhere).mode & 07777, 0640);

  ASSERT_TRUE(write_new_file("copy", "torn", "linked"));
  EXPECT_EQ(snapshot(folder.path() / "copy").mode & 07777, 0640);
  EXPECT_EQ(read_file("copy"), "torn");
  fs::create_symlink("gone", folder.path() / "dangling");
  for (const char* taken : {"copy", "dangling"}) {
    const FileWrite again = write_new_file(taken, "again", "save");
    EXPECT_EQ(again.error, std::errc::file_exists) << taken;
  }
  EXPECT_EQ(read_file("copy"), "torn");
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
  EXPECT_THAT(temporary_files(), ElementsAre());
}

TEST_F(FilesTest, WhatCutShortWritesLeftBesideALinkedFileGoesButNotWhatAWriterHolds) {
  const fs::path elsewhere = folder.path() / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_symlink(elsewhere / "real [1].dat", folder.path() / "GAMESAVE.dat");
  const char* stale[] = {"GAMESAVE.dat.77.tmp", "elsewhere/real [1].dat.4242.tmp"};
  const char* kept[] = {"elsewhere/real 1.dat.5.tmp", "elsewhere/other.dat.5.tmp",
                        "elsewhere/real [1].dat.5.tmp.old"};
  for (const char* name : stale) make_text(folder.path() / name, "cut short");
  for (const char* name : kept) make_text(folder.path() / name, "someone else's");

  // A writer that is still at work, in a process of its own.
  const fs::path held = elsewhere / "real [1].dat.4343.tmp";
  make_text(held, "half");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const int file = open(held.c_str(), O_RDONLY);
    const char locked = flock(file, LOCK_EX) == 0 ? 1 : 0;
    if (write(ready[1], &locked, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char locked = 0;
  ASSERT_EQ(read(ready[0], &locked, 1), 1);
  ASSERT_EQ(locked, 1);

  const std::vector<std::string> deleted = delete_unfinished_writes("GAMESAVE.dat");
  EXPECT_EQ(deleted.size(), std::size(stale));
  for (const char* name : stale) EXPECT_FALSE(file_exists(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(file_exists(name)) << name;
  EXPECT_TRUE(fs::exists(held));

  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(delete_unfinished_writes("GAMESAVE.dat").size(), 1);
  EXPECT_FALSE(fs::exists(held));
}

TEST_F(FilesTest, WhatLiesBesideAFileOfAnotherKindThatALinkNamesIsLeft) {
  const fs::path elsewhere = folder.path() / "elsewhere";
  fs::create_directory(elsewhere);
  make_text(elsewhere / "notes.txt", "the player's notes");
  make_text(elsewhere / "notes.txt.4242.tmp", "a draft of the player's");
  fs::create_symlink(elsewhere / "notes.txt", folder.path() / "GAMESAVE.dat");
  EXPECT_THAT(delete_unfinished_writes("GAMESAVE.dat", map_file_kind), ElementsAre());
  EXPECT_TRUE(fs::exists(elsewhere / "notes.txt.4242.tmp"));

  make_text(elsewhere / "notes.txt", "MAP1 00000000\n");  // a save, if a damaged one
  EXPECT_EQ(delete_unfinished_writes("GAMESAVE.dat", map_file_kind).size(), 1);
  EXPECT_FALSE(fs::exists(elsewhere / "notes.txt.4242.tmp"));
}

// A copy that starts while another writes, behind a link to the same file, cleans up as it starts.
// It may catch a temporary file in the instant between its making and its lock, while it is still
// empty: the writer then makes it again, so no write fails and none is cut short.
TEST_F(FilesTest, ACleanUpNeverSpoilsAWriteUnderWay) {
  fs::create_directory(folder.path() / "shared");
  fs::create_symlink("shared/save.dat", folder.path() / "GAMESAVE.dat");
  constexpr int writes = 40;
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const std::string contents(std::size_t{4} << 20, 'x');
    int failures = 0;
    for (int round = 0; round < writes; ++round) failures += !write_file("GAMESAVE.dat", contents);
    _exit(failures);
  }
  int status = 0;
  while (waitpid(writer, &status, WNOHANG) == 0) delete_unfinished_writes("GAMESAVE.dat");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "writes that failed";
  EXPECT_EQ(read_file("GAMESAVE.dat").value_or("").size(), std::size_t{4} << 20);
}

}  // namespace
}  // namespace rt
