#include "runtime/platform/file_writes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "runtime/platform/system.h"

namespace rt::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t readable_and_writable = 0666;  // less the player's umask
constexpr mode_t permissions = 07777;
constexpr std::string_view temporary_ending = ".tmp";
constexpr int most_links = 40;  // as many as the system follows before it gives up
// Opens nothing that could hold the game up, and no link at the end of the path.
constexpr int careful = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// A file that is closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int file) : file_(file) {}
  Descriptor(Descriptor&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (file_ >= 0) close(file_);
  }

  int get() const { return file_; }
  bool is_open() const { return file_ >= 0; }
  /// Whether all that was written reached the file.
  bool close_now() { return close(std::exchange(file_, -1)) == 0; }
  int release() { return std::exchange(file_, -1); }

 private:
  int file_;
};

FileWrite failed(int code = errno) {
  return {.status = FileWrite::Status::failed, .error = {code, std::generic_category()}};
}

FileWrite unfit(std::string in_the_way, bool through_link) {
  return {.status = FileWrite::Status::unfit,
          .in_the_way = std::move(in_the_way),
          .through_link = through_link};
}

/// What a thing of that mode is, as a player would call it.
std::string_view kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a link";
  return "a file";
}

bool same_file(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool write_all(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(written);
  }
  return true;
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void flush_folder_of(const fs::path& path) {
  const Descriptor folder(
      open(("." / path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.is_open()) fsync(folder.get());
}

enum class Opening { as_the_kind, other, unknown };

/// How the regular file `found` at `path` opens: unknown when it cannot be read to tell.
Opening opening_of(const fs::path& path, const struct stat& found, const FileKind& kind) {
  if (kind.opening.empty()) return Opening::as_the_kind;
  const Descriptor file(open(path.c_str(), O_RDONLY | careful));
  if (!file.is_open()) return errno == ELOOP ? Opening::other : Opening::unknown;
  struct stat opened {};
  if (fstat(file.get(), &opened) != 0) return Opening::unknown;
  if (!S_ISREG(opened.st_mode) || !same_file(opened, found)) return Opening::other;  // swapped
  if (opened.st_size == 0 && kind.or_empty) return Opening::as_the_kind;
  std::string opening(kind.opening.size(), '\0');
  std::size_t got = 0;
  while (got < opening.size()) {
    const ssize_t read = pread(file.get(), opening.data() + got, opening.size() - got, got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return Opening::unknown;
    if (read == 0) break;
    got += read;
  }
  return opening == kind.opening ? Opening::as_the_kind : Opening::other;
}

/// Where a write to `path` goes, and what it would meet there.
struct Destination {
  fs::path path;
  std::optional<struct stat> found;  ///< none: nothing is there yet, and the write makes it
  FileWrite verdict;
};

Destination destination(const fs::path& path, const FileKind& kind) {
  Destination where{.path = path};
  bool& linked = where.verdict.through_link;
  for (int links = 0;; ++links) {
    struct stat found {};
    if (lstat(where.path.c_str(), &found) != 0) {
      if (errno != ENOENT) where.verdict = failed();
      where.verdict.through_link = links > 0;
      where.verdict.place = where.path;
      return where;
    }
    if (!S_ISLNK(found.st_mode)) {
      where.found = found;
      break;
    }
    linked = true;
    if (links == most_links) {
      where.verdict = unfit("a loop of links", true);
      return where;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(where.path, error);
    if (error) {
      where.verdict = failed(error.value());
      return where;
    }
    where.path = target.is_absolute() ? target : where.path.parent_path() / target;
  }

  where.verdict.place = where.path;
  const std::string prefix = linked ? "a link to " : "";
  if (!S_ISREG(where.found->st_mode)) {
    where.verdict = unfit(prefix + std::string(kind_of(where.found->st_mode)), linked);
  } else if (linked) {
    switch (opening_of(where.path, *where.found, kind)) {
      case Opening::as_the_kind: break;
      case Opening::other: where.verdict = unfit("a link to a file of another kind", true); break;
      case Opening::unknown: where.verdict = failed(); break;
    }
    where.verdict.through_link = true;
  }
  return where;
}

std::string temporary_name(const fs::path& path) {
  return path.string() + "." + std::to_string(getpid()) + std::string(temporary_ending);
}

/// Makes the temporary file and locks it, so that no clean-up at another start takes it for one
/// left by a write that was cut short. One that found it in between may have deleted it: then it
/// is made again. With a mode, that and no less.
Descriptor make_temporary(const std::string& name, std::optional<mode_t> mode) {
  constexpr int tries = 3;
  for (int attempt = 1;; ++attempt) {
    unlink(name.c_str());  // left by an ended process that had our number
    Descriptor file(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | careful,
                         mode.value_or(readable_and_writable)));
    if (!file.is_open()) return file;
    const bool locked = flock(file.get(), LOCK_EX | LOCK_NB) == 0;
    const int reason = errno;
    struct stat made {
    }, named{};
    const bool still_named =
        fstat(file.get(), &made) == 0 && lstat(name.c_str(), &named) == 0 && same_file(made, named);
    if ((locked || reason != EWOULDBLOCK) && still_named) {
      if (mode && fchmod(file.get(), *mode) != 0) return Descriptor(-1);
      return file;
    }
    if (attempt == tries) {
      errno = EWOULDBLOCK;
      return Descriptor(-1);
    }
  }
}

/// Writes the contents to the temporary file and makes them last.
bool fill(Descriptor& file, std::string_view contents) {
  return write_all(file.get(), contents) && fsync(file.get()) == 0;
}

}  // namespace

FileWrite check_replacement(const fs::path& path, const FileKind& kind) {
  return destination(path, kind).verdict;
}

FileWrite replace_file(const fs::path& path, std::string_view contents, const FileKind& kind) {
  const Destination where = destination(path, kind);
  if (!where.verdict) return where.verdict;
  const std::string temporary = temporary_name(where.path);
  Descriptor file = make_temporary(
      temporary,
      where.found ? std::optional<mode_t>(where.found->st_mode & permissions) : std::nullopt);
  if (!file.is_open()) {
    FileWrite failure = failed();
    failure.place = where.path;
    return failure;
  }
  const bool filled = fill(file, contents);
  const int reason = errno;
  // A last look, so that nothing that came in the way meanwhile is written over.
  const Destination now = destination(path, kind);
  const bool same = now.path == where.path && now.found.has_value() == where.found.has_value() &&
                    (!now.found || same_file(*now.found, *where.found));
  if (!filled || !now.verdict || !same || rename(temporary.c_str(), now.path.c_str()) != 0) {
    const int why = !filled ? reason : errno;
    unlink(temporary.c_str());
    if (!now.verdict) return now.verdict;
    FileWrite failure = failed(filled && !same ? EAGAIN : why);
    failure.place = where.path;
    return failure;
  }
  flush_folder_of(now.path);
  FileWrite written;
  written.through_link = where.verdict.through_link;
  written.place = now.path;
  if (!file.close_now()) return failed();
  return written;
}

FileWrite write_new_file(const fs::path& path, std::string_view contents, const fs::path& like) {
  struct stat model {};
  const std::optional<mode_t> mode = stat(like.c_str(), &model) == 0
                                         ? std::optional<mode_t>(model.st_mode & permissions)
                                         : std::nullopt;
  const std::string temporary = temporary_name(path);
  Descriptor file = make_temporary(temporary, mode);
  if (!file.is_open()) return failed();
  bool placed = fill(file, contents) && renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD,
                                                  path.c_str(), RENAME_NOREPLACE) == 0;
  if (!placed && (errno == EINVAL || errno == ENOSYS)) {
    // A file system that cannot rename without replacing: a second name fails just as surely.
    placed = link(temporary.c_str(), path.c_str()) == 0;
  }
  const int reason = errno;
  unlink(temporary.c_str());
  if (!placed) return failed(reason);
  flush_folder_of(path);
  if (!file.close_now()) return failed();
  return {};
}

bool is_temporary_name(const fs::path& pattern, const fs::path& name) {
  std::string_view rest = name.native();
  if (!rest.ends_with(temporary_ending)) return false;
  rest.remove_suffix(temporary_ending.size());
  const std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view process = rest.substr(dot + 1);
  const auto is_digit = [](char letter) {
    return std::isdigit(static_cast<unsigned char>(letter));
  };
  return !process.empty() && std::ranges::all_of(process, is_digit) &&
         name_matches(pattern, std::string(rest.substr(0, dot)));
}

bool delete_abandoned(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | careful));
  struct stat held {
  }, named{};
  // Deleted while locked, so that its writer, which locks it as soon as it has made it, sees that
  // it is gone and makes it again.
  return file.is_open() && fstat(file.get(), &held) == 0 && S_ISREG(held.st_mode) &&
         flock(file.get(), LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 &&
         same_file(held, named) && unlink(path.c_str()) == 0;
}

std::optional<fs::path> link_end(const fs::path& path) {
  fs::path end = path;
  for (int links = 0; links <= most_links; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(end, error))) {
      if (links == 0) return std::nullopt;
      return end;
    }
    const fs::path target = fs::read_symlink(end, error);
    if (error) return std::nullopt;
    end = target.is_absolute() ? target : end.parent_path() / target;
  }
  return std::nullopt;
}

std::string exact_pattern(std::string_view name) {
  std::string pattern;
  for (const char letter : name) {
    if (std::string_view("*?[]\\").find(letter) != std::string_view::npos) pattern += '\\';
    pattern += letter;
  }
  return pattern;
}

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
  const bool previous_free =
      lstat(previous.c_str(), &kept) == 0 ? S_ISREG(kept.st_mode) : errno == ENOENT;
  // Never emptied in place, for the file may have another name, of the player's.
  if (there && !(previous_free && rename(path.c_str(), previous.c_str()) == 0)) {
    unlink(path.c_str());
  }

  // A new file: whatever came into its place meanwhile is left as it is.
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | careful, readable_and_writable));
  if (!file.is_open()) return cannot();
  fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  std::FILE* stream = fdopen(file.get(), "w");
  if (stream == nullptr) return cannot();
  file.release();
  return {.file = stream};
}

}  // namespace rt::platform
