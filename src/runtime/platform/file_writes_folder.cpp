/*
 * Gives the file writes their small shared steps over POSIX calls: building failure results,
 * telling files apart by `stat`, reading and writing in full, and opening folders. An open
 * `Folder` pairs a handle with the `stat` taken at its opening, so later calls can go by name
 * relative to that handle.
 */
#include "runtime/platform/file_writes_folder.h"

#include <cerrno>
#include <system_error>

namespace rt::platform::writes {

namespace fs = std::filesystem;

FileWrite failed(int code, fs::path place) {
  return {.status = FileWrite::Status::failed,
          .error = {code, std::generic_category()},
          .place = std::move(place)};
}

FileWrite unfit(std::string in_the_way, bool through_link, fs::path place) {
  return {.status = FileWrite::Status::unfit,
          .in_the_way = std::move(in_the_way),
          .through_link = through_link,
          .place = std::move(place)};
}

std::string_view kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a link";
  return "a file";
}

// Inode numbers are unique only within one device, so both must match.
bool same_file(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool write_all(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    // A short write is no failure: with 4 of 10 bytes taken, the loop goes on with the other 6.
    if (written <= 0) return false;
    contents.remove_prefix(written);
  }
  return true;
}

std::optional<std::string> opening_of(int file, std::size_t size) {
  std::string opening(size, '\0');
  std::size_t got = 0;
  while (got < size) {
    // `pread` leaves the file's own offset where it was.
    const ssize_t read = pread(file, opening.data() + got, size - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    got += read;
  }
  // A file of 10 bytes asked for 16 gives a string of 10.
  opening.resize(got);
  return opening;
}

std::optional<Folder> open_folder(const fs::path& path) {
  // An empty path, the parent of a bare file name, becomes the current folder; an absolute path
  // replaces the dot.
  const fs::path folder = "." / path;
  Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // One that may not be listed may still be written in.
  if (!handle.is_open() && errno == EACCES) {
    handle = Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  Folder opened{.handle = std::move(handle), .path = path};
  if (!opened.handle.is_open() || fstat(opened.handle.get(), &opened.found) != 0) {
    return std::nullopt;
  }
  return opened;
}

std::optional<Folder> again(const Folder& folder) {
  // The duplicate shares its open file description with the original, and so any `flock` on it.
  Descriptor handle(fcntl(folder.handle.get(), F_DUPFD_CLOEXEC, 0));
  if (!handle.is_open()) return std::nullopt;
  return Folder{.handle = std::move(handle), .found = folder.found, .path = folder.path};
}

FileVersion version_of(const struct stat& found) {
  return {.device = found.st_dev,
          .node = found.st_ino,
          .size = found.st_size,
          .modified_seconds = found.st_mtim.tv_sec,
          .modified_nanoseconds = found.st_mtim.tv_nsec};
}

// The result is dropped, since the file already has its name by then; an `O_PATH` handle cannot be
// flushed at all.
void flush(const Folder& folder) { fsync(folder.handle.get()); }

}  // namespace rt::platform::writes
