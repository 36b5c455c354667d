#include "runtime/file_lock.h"

#include <gtest/gtest.h>

#include "folders.h"

namespace rt {
namespace {

TEST(FileLock, IsHeldByOneAtATimeAndFreeAgainOnceLetGo) {
  const test::TemporaryFolder folder;
  const std::filesystem::path name = folder.path() / "lock";
  {
    const FileLock first(name);
    EXPECT_EQ(first.state(), FileLock::State::held);
    EXPECT_EQ(FileLock(name).state(), FileLock::State::held_elsewhere);
  }
  EXPECT_EQ(FileLock(name).state(), FileLock::State::held);

  const FileLock nowhere(folder.path() / "missing" / "lock");
  EXPECT_EQ(nowhere.state(), FileLock::State::failed);
  EXPECT_EQ(nowhere.failure(), "No such file or directory");
}

}  // namespace
}  // namespace rt
