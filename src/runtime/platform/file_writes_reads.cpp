#include "runtime/platform/file_writes_reads.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "runtime/platform/file_writes.h"
#include "runtime/platform/file_writes_folder.h"

namespace rt::platform {

namespace fs = std::filesystem;

namespace writes {
namespace {

FileRead refused() {
  return {.status = FileRead::Status::refused, .reason = std::generic_category().message(errno)};
}

/// What the open file holds, and which file it is. What counts is the open file, so that one
/// swapped in after a look at the name cannot hold the game up.
FileRead read_opened(const Descriptor& file, std::size_t limit) {
  if (!file.is_open()) return errno == ENOENT || errno == ENOTDIR ? FileRead{} : refused();
  struct stat opened {};
  if (fstat(file.get(), &opened) != 0) return refused();
  if (!S_ISREG(opened.st_mode) || static_cast<std::size_t>(opened.st_size) > limit) {
    return {.status = FileRead::Status::unfit};
  }
  FileRead read{.status = FileRead::Status::read, .version = version_of(opened)};
  constexpr std::size_t chunk = std::size_t{1} << 16;
  for (;;) {
    const std::size_t before = read.bytes.size();
    if (before > limit) return {.status = FileRead::Status::unfit};
    read.bytes.resize(before + chunk);
    const ssize_t got = ::read(file.get(), read.bytes.data() + before, chunk);
    if (got < 0 && errno == EINTR) {
      read.bytes.resize(before);
      continue;
    }
    if (got < 0) return refused();
    read.bytes.resize(before + got);
    if (got == 0) break;
  }
  if (read.bytes.size() > limit) return {.status = FileRead::Status::unfit};
  return read;
}

}  // namespace

FileRead read_at(int folder, const std::string& name, std::size_t limit) {
  FileRead read = read_opened(Descriptor(openat(folder, name.c_str(), O_RDONLY | careful)), limit);
  // A link there is none of what the set holds.
  if (read.status == FileRead::Status::refused && errno == ELOOP)
    return {.status = FileRead::Status::unfit};
  return read;
}

}  // namespace writes

FileRead read_file(const fs::path& path, std::size_t limit) {
  struct stat found {};
  // Looked at first, so that nothing but a regular file is ever opened.
  if (stat(path.c_str(), &found) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileRead{} : writes::refused();
  }
  if (!S_ISREG(found.st_mode)) return {.status = FileRead::Status::unfit};
  return writes::read_opened(
      writes::Descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)), limit);
}

}  // namespace rt::platform
