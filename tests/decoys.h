#pragma once

// Things for a test to put where the game's files go, and to tell afterwards whether they were left
// alone. Each is made inside the test's own folder.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <compare>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace rt::test {

/// What a thing is and holds, as exactly as a test can tell that it was left alone.
struct Snapshot {
  std::filesystem::file_type type;
  ino_t inode;
  mode_t mode;
  std::string bytes;
  auto operator<=>(const Snapshot&) const = default;
};

inline Snapshot snapshot(const std::filesystem::path& path) {
  struct stat found {};
  lstat(path.c_str(), &found);
  Snapshot taken{std::filesystem::symlink_status(path).type(), found.st_ino, found.st_mode, ""};
  if (taken.type == std::filesystem::file_type::regular) {
    std::ifstream file(path, std::ios::binary);
    taken.bytes.assign(std::istreambuf_iterator<char>(file), {});
  }
  return taken;
}

inline void make_text(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path) << text;
}

/// A character device with the numbers of the system's null device.
inline void make_device(const std::filesystem::path& path) {
  struct stat null {};
  ASSERT_EQ(stat("/dev/null", &null), 0);
  ASSERT_EQ(mknod(path.c_str(), S_IFCHR | 0666, null.st_rdev), 0) << "run as root";
}

/// Lets every user make and open files in the folder, but none list it.
inline void shut_from_listing(const std::filesystem::path& folder) {
  using std::filesystem::perms;
  std::filesystem::permissions(folder, perms::owner_write | perms::owner_exec | perms::group_write |
                                           perms::group_exec | perms::others_write |
                                           perms::others_exec);
}

/// Runs `as_player` in a process of its own, as an ordinary user where this is the superuser, who
/// may list any folder: whether it gave true.
inline bool as_ordinary_user(const std::function<bool()>& as_player) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
                           setresuid(nobody, nobody, nobody) != 0)) {
      _exit(2);
    }
    _exit(as_player() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rt::test
