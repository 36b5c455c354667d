// The debug log is begun afresh at each start, and never written through a link or into a pipe.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "folders.h"
#include "runtime/platform/file_writes.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class DebugLog : public testing::Test {
 protected:
  std::string text(const fs::path& path) const {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  void put(const fs::path& path, std::string_view text) const { std::ofstream(path) << text; }

  /// Begins the log, writes a line to it if there is one, and gives what went wrong.
  std::string begin() const {
    platform::LogFile log = platform::begin_log(path, previous);
    if (log.file != nullptr) {
      std::fputs("this run\n", log.file);
      std::fclose(log.file);
    }
    return log.failure;
  }

  test::TemporaryFolder folder;
  fs::path path = folder.path() / "morvane.log", previous = folder.path() / "morvane.previous.log";
  fs::path decoy = folder.path() / "decoy";
};

TEST_F(DebugLog, TheRunBeforeIsKeptAndTheLogBegunAfresh) {
  put(path, "the run before\n");
  put(previous, "long ago\n");
  EXPECT_EQ(begin(), "");
  EXPECT_EQ(text(path), "this run\n");
  EXPECT_EQ(text(previous), "the run before\n");

  // Nothing may take the place of the one before: then only this run's is kept.
  fs::remove(previous);
  fs::create_directory(previous);
  EXPECT_EQ(begin(), "");
  EXPECT_EQ(text(path), "this run\n");
  EXPECT_TRUE(fs::is_directory(previous));

  // Nor is what is there emptied in place: it may be a file of the player's by another name.
  fs::remove(path);
  put(decoy, "the player's notes\n");
  fs::create_hard_link(decoy, path);
  EXPECT_EQ(begin(), "");
  EXPECT_EQ(text(path), "this run\n");
  EXPECT_EQ(text(decoy), "the player's notes\n");
}

TEST_F(DebugLog, ALinkOrAPipeInItsPlaceIsLeftAsItIs) {
  fs::create_directory(previous);  // so that the log cannot be moved out of the way
  put(decoy, "the player's notes\n");
  fs::create_symlink(decoy, path);
  EXPECT_THAT(begin(), HasSubstr("morvane.log is a link: nothing will be written there."));
  EXPECT_EQ(text(decoy), "the player's notes\n");
  EXPECT_TRUE(fs::is_symlink(path));

  fs::remove(previous);
  EXPECT_THAT(begin(), HasSubstr("is a link"));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_FALSE(fs::exists(previous));

  // Not waited on, whether anything reads the pipe or not.
  fs::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  EXPECT_THAT(begin(), HasSubstr("is a named pipe: nothing will be written there."));
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_THAT(begin(), HasSubstr("is a named pipe"));
  char got = 0;
  EXPECT_LE(read(reader, &got, 1), 0);
  close(reader);
  EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace rt
