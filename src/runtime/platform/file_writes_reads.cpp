#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "runtime/platform/file_writes.h"
#include "runtime/platform/file_writes_folder.h"

namespace rt::platform {

namespace fs = std::filesystem;

using writes::Descriptor;

FileRead read_file(const fs::path& path, std::size_t limit) {
  const auto refused = [] {
    return FileRead{.status = FileRead::Status::refused,
                    .reason = std::generic_category().message(errno)};
  };
  struct stat found {};
  // Looked at first, so that nothing but a regular file is ever opened; then the open file is
  // what counts, so that one swapped in between cannot hold the game up.
  if (stat(path.c_str(), &found) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? FileRead{} : refused();
  }
  if (!S_ISREG(found.st_mode)) return {.status = FileRead::Status::unfit};
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.is_open()) return errno == ENOENT ? FileRead{} : refused();
  struct stat opened {};
  if (fstat(file.get(), &opened) != 0) return refused();
  if (!S_ISREG(opened.st_mode) || static_cast<std::size_t>(opened.st_size) > limit) {
    return {.status = FileRead::Status::unfit};
  }
  FileRead read{.status = FileRead::Status::read};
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

}  // namespace rt::platform
