#pragma once

// Things for a test to put where the game's files go, and to tell afterwards whether they were left
// alone. Each is made inside the test's own folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <compare>
#include <filesystem>
#include <fstream>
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

}  // namespace rt::test
