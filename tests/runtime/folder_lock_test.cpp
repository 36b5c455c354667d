#include "runtime/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "decoys.h"
#include "folders.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr auto lock_name = "GAMESAVE.lock";

TEST(FolderLock, IsHeldByOneAtATimeAndFreeAgainOnceLetGo) {
  const test::TemporaryFolder folder;
  {
    const FolderLock first(folder.path(), lock_name);
    EXPECT_EQ(first.state(), FolderLock::State::held);
    EXPECT_EQ(FolderLock(folder.path(), lock_name).state(), FolderLock::State::held_elsewhere);
  }
  EXPECT_EQ(FolderLock(folder.path(), lock_name).state(), FolderLock::State::held);

  const FolderLock nowhere(folder.path() / "missing", lock_name);
  EXPECT_EQ(nowhere.state(), FolderLock::State::failed);
  EXPECT_EQ(nowhere.failure(), "No such file or directory");
}

struct Treatment {
  const char* what;
  std::function<void(const fs::path& lock, const fs::path& decoy)> apply;
};

// Whatever becomes of the lock file while the lock is held, nobody else gets the folder; and
// nothing in the lock file's place, nor what it names, is opened, followed or waited on.
TEST(FolderLock, HoldsHoweverTheLockFileIsTreated) {
  const Treatment treatments[] = {
      {"deleted", [](const fs::path& lock, const fs::path&) { fs::remove(lock); }},
      {"made anew",
       [](const fs::path& lock, const fs::path&) {
         fs::remove(lock);
         std::ofstream{lock};
       }},
      {"moved",
       [](const fs::path& lock, const fs::path&) { fs::rename(lock, lock.string() + "~"); }},
      {"a folder",
       [](const fs::path& lock, const fs::path&) {
         fs::remove(lock);
         fs::create_directory(lock);
       }},
      {"a named pipe",
       [](const fs::path& lock, const fs::path&) {
         fs::remove(lock);
         ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0);
       }},
      {"a link to nowhere",
       [](const fs::path& lock, const fs::path& decoy) {
         fs::remove(lock);
         fs::create_symlink(decoy, lock);
       }},
      {"a link to a file of someone else's",
       [](const fs::path& lock, const fs::path& decoy) {
         std::ofstream(decoy) << "keep";
         fs::permissions(decoy, fs::perms::owner_read);
         fs::remove(lock);
         fs::create_symlink(decoy, lock);
       }},
      {"a loop of links",
       [](const fs::path& lock, const fs::path&) {
         fs::remove(lock);
         fs::create_symlink(lock.filename(), lock);
       }},
  };
  for (const Treatment& treatment : treatments) {
    SCOPED_TRACE(treatment.what);
    const test::TemporaryFolder folder;
    const fs::path lock = folder.path() / lock_name;
    const fs::path decoy = folder.path() / "decoy";
    std::optional<FolderLock> first(std::in_place, folder.path(), lock_name);
    ASSERT_EQ(first->state(), FolderLock::State::held);
    treatment.apply(lock, decoy);
    const auto left = fs::symlink_status(lock).type();

    EXPECT_EQ(FolderLock(folder.path(), lock_name).state(), FolderLock::State::held_elsewhere);
    first.reset();
    EXPECT_EQ(FolderLock(folder.path(), lock_name).state(), FolderLock::State::held);
    // Only a lock file that is gone is made again.
    if (left != fs::file_type::not_found) {
      EXPECT_EQ(fs::symlink_status(lock).type(), left);
    }
    if (fs::exists(fs::symlink_status(decoy))) {
      EXPECT_EQ(fs::file_size(decoy), 4U);
      EXPECT_EQ(fs::status(decoy).permissions(), fs::perms::owner_read);
    }
  }
}

/// Takes the lock as older copies of the game do: on the lock file alone.
int lock_as_older_copies(const fs::path& lock) {
  const int file = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0) {
    close(file);
    return -1;
  }
  return file;
}

TEST(FolderLock, KeepsOutAndIsKeptOutByOlderCopiesThatLockOnlyTheFile) {
  const test::TemporaryFolder folder;
  const fs::path lock = folder.path() / lock_name;
  {
    const FolderLock ours(folder.path(), lock_name);
    ASSERT_EQ(ours.state(), FolderLock::State::held);
    EXPECT_EQ(lock_as_older_copies(lock), -1);
  }
  const int older = lock_as_older_copies(lock);
  ASSERT_GE(older, 0);
  EXPECT_EQ(FolderLock(folder.path(), lock_name).state(), FolderLock::State::held_elsewhere);
  close(older);
  // Refused, it kept no hold on the folder either.
  EXPECT_EQ(FolderLock(folder.path(), lock_name).state(), FolderLock::State::held);
}

// The lock file stands in for a folder that may not be read, and so cannot be locked itself.
TEST(FolderLock, IsHeldByItsFileInAFolderThatMayNotBeRead) {
  const test::TemporaryFolder folder(test::Reach::others);
  if (folder.shut_to_others()) GTEST_SKIP() << *folder.shut_to_others();
  const fs::path shut = folder.path() / "shut";
  fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
  fs::create_directory(shut);
  test::shut_from_listing(shut);
  EXPECT_TRUE(test::as_ordinary_user([&shut] {
    const FolderLock first(shut, lock_name);
    const bool held = first.state() == FolderLock::State::held;
    return held && FolderLock(shut, lock_name).state() == FolderLock::State::held_elsewhere;
  }));
  EXPECT_TRUE(fs::is_regular_file(shut / lock_name));
  fs::permissions(shut, fs::perms::owner_all);
}

// A library may fork a copy of the program, to show a message box say. When the program is then
// killed, that copy must not keep its folder locked.
// A game holds a lock on each folder that its files link into, as many as there are.
TEST(FolderLock, IsLetGoWhenItsOwnerDiesThoughAForkOfItLivesOn) {
  const test::TemporaryFolder folder;
  constexpr int folders = 12;
  for (int number = 0; number < folders; ++number) {
    fs::create_directory(folder.path() / std::to_string(number));
  }
  int forked[2];
  ASSERT_EQ(pipe(forked), 0);
  const pid_t owner = fork();
  ASSERT_GE(owner, 0);
  if (owner == 0) {
    std::vector<std::unique_ptr<FolderLock>> locks;
    for (int number = 0; number < folders; ++number) {
      locks.push_back(
          std::make_unique<FolderLock>(folder.path() / std::to_string(number), lock_name));
    }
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

  for (int number = 0; number < folders; ++number) {
    EXPECT_EQ(FolderLock(folder.path() / std::to_string(number), lock_name).state(),
              FolderLock::State::held)
        << number;
  }
  kill(copy, SIGKILL);
  close(forked[0]);
  close(forked[1]);
}

}  // namespace
}  // namespace rt
