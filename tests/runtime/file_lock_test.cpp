#include "runtime/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A library may fork a copy of the program, to show a message box say. When the program is then
// killed, that copy must not keep its folder locked.
TEST(FileLock, IsLetGoWhenItsOwnerDiesThoughAForkOfItLivesOn) {
  const test::TemporaryFolder folder;
  const std::filesystem::path name = folder.path() / "lock";
  int forked[2];
  ASSERT_EQ(pipe(forked), 0);
  const pid_t owner = fork();
  ASSERT_GE(owner, 0);
  if (owner == 0) {
    const FileLock lock(name);
    if (fork() == 0) {
      // Said from the copy itself, which by then has done what a fork does to the lock.
      const pid_t copy = getpid();
      if (write(forked[1], &copy, sizeof copy) != sizeof copy) _exit(1);
      pause();
      _exit(0);
    }
    pause();
    _exit(0);
  }
  pid_t copy = -1;
  ASSERT_EQ(read(forked[0], &copy, sizeof copy), sizeof copy);
  kill(owner, SIGKILL);
  waitpid(owner, nullptr, 0);

  EXPECT_EQ(FileLock(name).state(), FileLock::State::held);
  kill(copy, SIGKILL);
  close(forked[0]);
  close(forked[1]);
}

}  // namespace
}  // namespace rt
