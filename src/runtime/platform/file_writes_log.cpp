/*
 * Starts a fresh log by moving a regular file at the path to the previous name, or unlinking it,
 * then creating a new file and handing it back as a stdio stream, or a failure message in its
 * place.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "runtime/platform/file_writes.h"
#include "runtime/platform/file_writes_folder.h"
#include "runtime/platform/system.h"

namespace rt::platform {

namespace fs = std::filesystem;

using namespace writes;

LogFile begin_log(const fs::path& path, const fs::path& previous) {
  const auto left_alone = [&path](std::string_view what) {
    return LogFile{.failure = fmt::format("The debug log {} is {}: nothing will be written there.",
                                          path.string(), what)};
  };
  const auto cannot = [&path] {
    return LogFile{.failure = fmt::format("Cannot write the debug log {}: {}.", path.string(),
                                          std::generic_category().message(errno))};
  };
  struct stat found {
  }, kept{};
  const bool there = lstat(path.c_str(), &found) == 0;
  if (there && !S_ISREG(found.st_mode)) return left_alone(kind_of(found.st_mode));
  // A link, folder or device at the previous name counts as taken, and so does any lstat error but
  // ENOENT; the old log is then dropped, not moved.
  const bool previous_free =
      lstat(previous.c_str(), &kept) == 0 ? S_ISREG(kept.st_mode) : errno == ENOENT;
  // Never emptied in place, for the file may have another name, of the player's.
  if (there && !(previous_free && rename(path.c_str(), previous.c_str()) == 0)) {
    // Should the name survive this, the O_EXCL open below fails with EEXIST and that is reported.
    unlink(path.c_str());
  }

  // A new file: whatever came into its place meanwhile is left as it is.
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | careful, readable_and_writable));
  if (!file.is_open()) return cannot();
  give_to_folder_owner(file.get(), path.parent_path());
  // O_NONBLOCK was wanted only for the open; log writes should wait as usual.
  fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  std::FILE* stream = fdopen(file.get(), "w");
  if (stream == nullptr) return cannot();
  // The stream owns the descriptor from here, so the handle must not close it too.
  file.release();
  return {.file = stream};
}

}  // namespace rt::platform
