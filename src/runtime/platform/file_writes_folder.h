#pragma once

// What the parts of the file writes share: handles that close themselves, the open folder that
// writes go into, and the words for what is found in their way. Not for use outside them.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/files.h"

namespace rt::platform::writes {

constexpr mode_t readable_and_writable = 0666;  // less the player's umask
constexpr mode_t permissions = 07777;
// Opens nothing that could hold the game up, and no link at the end of the path.
constexpr int careful = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// A file that is closed when it goes.
class Descriptor {
 public:
  Descriptor() : file_(-1) {}
  explicit Descriptor(int file) : file_(file) {}
  Descriptor(Descriptor&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(file_, other.file_);
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (file_ >= 0) close(file_);
  }

  int get() const { return file_; }
  bool is_open() const { return file_ >= 0; }
  int release() { return std::exchange(file_, -1); }

 private:
  int file_;
};

FileWrite failed(int code, std::filesystem::path place = {});
FileWrite unfit(std::string in_the_way, bool through_link, std::filesystem::path place = {});

/// What a thing of that mode is, as a player would call it.
std::string_view kind_of(mode_t mode);
bool same_file(const struct stat& one, const struct stat& other);
bool write_all(int file, std::string_view contents);
/// The first bytes of an open file, as many as it holds up to `size`; none when it cannot be read.
std::optional<std::string> opening_of(int file, std::size_t size);

/// A folder, open, in which files are made, looked at, renamed and deleted by their names alone, so
/// that nothing that becomes of the folder's own path meanwhile sends a write elsewhere.
struct Folder {
  Descriptor handle;
  struct stat found {};
  std::filesystem::path path;
};

std::optional<Folder> open_folder(const std::filesystem::path& path);
/// Another handle on the same folder.
std::optional<Folder> again(const Folder& folder);
/// Which file that is, and as it is now.
FileVersion version_of(const struct stat& found);
/// Makes a rename last. Not every file system can, and the file is whole either way.
void flush(const Folder& folder);

}  // namespace rt::platform::writes
