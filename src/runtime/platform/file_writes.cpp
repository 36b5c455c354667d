#include "runtime/platform/file_writes.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "runtime/platform/system.h"

namespace rt::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t readable_and_writable = 0666;  // less the player's umask
constexpr mode_t permissions = 07777;
// "GAMESAVE.dat.morvane-4711-1.tmp": the file, this program's number, and the write's own.
constexpr std::string_view temporary_mark = ".morvane-";
constexpr std::string_view temporary_ending = ".tmp";
// "GAMESAVE.dat.morvane-4711-1.kept": another's file that a write had to leave under its
// temporary name.
constexpr std::string_view kept_ending = ".kept";
constexpr int most_links = 40;  // as many as the system follows before it gives up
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

FileWrite failed(int code, fs::path place = {}) {
  return {.status = FileWrite::Status::failed,
          .error = {code, std::generic_category()},
          .place = std::move(place)};
}

FileWrite unfit(std::string in_the_way, bool through_link, fs::path place = {}) {
  return {.status = FileWrite::Status::unfit,
          .in_the_way = std::move(in_the_way),
          .through_link = through_link,
          .place = std::move(place)};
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

/// The first bytes of an open file, as many as it holds up to `size`; none when it cannot be read.
std::optional<std::string> opening_of(int file, std::size_t size) {
  std::string opening(size, '\0');
  std::size_t got = 0;
  while (got < size) {
    const ssize_t read = pread(file, opening.data() + got, size - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    got += read;
  }
  opening.resize(got);
  return opening;
}

/// A folder, open, in which files are made, looked at, renamed and deleted by their names alone, so
/// that nothing that becomes of the folder's own path meanwhile sends a write elsewhere.
struct Folder {
  Descriptor handle;
  struct stat found {};
  fs::path path;
};

std::optional<Folder> open_folder(const fs::path& path) {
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

/// Makes a rename last. Not every file system can, and the file is whole either way.
void flush(const Folder& folder) { fsync(folder.handle.get()); }

/// Where a write to a path goes, and what it would meet there.
struct Destination {
  std::optional<Folder> folder;      ///< none when the verdict is no
  std::string name;                  ///< the file's own name in it
  std::optional<struct stat> found;  ///< none: nothing is there yet, and the write makes it
  FileWrite verdict;
};

/// Where the chain of links at `link` ends, whether or not anything is there; none for a loop.
std::optional<fs::path> end_of_links(const fs::path& link) {
  fs::path end = link;
  for (int links = 0; links <= most_links; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(end, error))) return end;
    const fs::path target = fs::read_symlink(end, error);
    if (error) return std::nullopt;
    end = target.is_absolute() ? target : end.parent_path() / target;
  }
  return std::nullopt;
}

/// Whether the regular file `name` in the folder opens as the kind says: none when it does, else
/// why not; a failure when it cannot be read to tell.
std::optional<FileWrite> opening_refused(const Folder& folder, const std::string& name,
                                         const struct stat& found, const FileKind& kind) {
  const Descriptor file(openat(folder.handle.get(), name.c_str(), O_RDONLY | careful));
  struct stat opened {};
  if (!file.is_open() || fstat(file.get(), &opened) != 0) return failed(errno);
  if (!S_ISREG(opened.st_mode) || !same_file(opened, found)) return failed(EAGAIN);  // swapped
  if (opened.st_size == 0) return unfit("a link to an empty file", true);
  const std::optional<std::string> opening = opening_of(file.get(), kind.opening_size);
  if (!opening) return failed(errno);
  if (!kind.opens_as(*opening)) return unfit("a link to a file of another kind", true);
  return std::nullopt;
}

/// Looks where the chain of links at `link` ends: a write goes there only where that is the game's
/// own file, in a folder that the game holds.
Destination through_link(const fs::path& link, const FileKind& kind, LinkedFolders* links) {
  Destination where;
  const std::optional<fs::path> end = end_of_links(link);
  const fs::path place = end.value_or(fs::path());
  FileWrite& verdict = where.verdict;
  verdict.through_link = true;
  verdict.place = place;
  if (!kind.follows_links() || links == nullptr) {
    verdict = unfit("a link", true, place);
    return where;
  }
  if (const std::optional<std::string> refused = links->refused(link)) {
    verdict = unfit(*refused, true, place);
    return where;
  }
  const auto refuse = [&](std::string why) {
    links->refuse(link, why);
    verdict = unfit(std::move(why), true, place);
    return std::move(where);
  };
  if (!end) return refuse("a loop of links");
  struct stat found {};
  if (lstat(end->c_str(), &found) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return refuse("a link to nothing");
    verdict = failed(errno, place);
    return where;
  }
  if (!S_ISREG(found.st_mode)) return refuse("a link to " + std::string(kind_of(found.st_mode)));
  if (end->filename() != link.filename()) return refuse("a link to a file of another name");

  where.folder = open_folder(end->parent_path());
  where.name = end->filename();
  struct stat there {};
  if (!where.folder ||
      fstatat(where.folder->handle.get(), where.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
    verdict = failed(errno, place);
    return where;
  }
  if (!same_file(there, found)) {  // moved meanwhile
    verdict = failed(EAGAIN, place);
    return where;
  }
  if (std::optional<FileWrite> refused = opening_refused(*where.folder, where.name, found, kind)) {
    if (refused->status == FileWrite::Status::unfit) return refuse(refused->in_the_way);
    refused->through_link = true;
    refused->place = place;
    verdict = std::move(*refused);
    return where;
  }
  if (const std::optional<std::string> why =
          links->hold(where.folder->handle.get(), where.folder->path)) {
    return refuse(*why);
  }
  where.found = found;
  return where;
}

Destination destination(const fs::path& path, const FileKind& kind, LinkedFolders* links) {
  struct stat found {};
  if (lstat(path.c_str(), &found) == 0 && S_ISLNK(found.st_mode)) {
    return through_link(path, kind, links);
  }
  Destination where{.folder = open_folder(path.parent_path()), .name = path.filename()};
  where.verdict.place = path;
  if (!where.folder) {
    where.verdict = failed(errno, path);
    return where;
  }
  if (fstatat(where.folder->handle.get(), where.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) where.verdict = failed(errno, path);
    return where;
  }
  if (S_ISLNK(found.st_mode)) {  // made meanwhile
    where.verdict = failed(EAGAIN, path);
  } else if (!S_ISREG(found.st_mode)) {
    where.verdict = unfit(std::string(kind_of(found.st_mode)), false, path);
  } else {
    where.found = found;
  }
  return where;
}

/// Whose a file is to be.
struct Owner {
  uid_t user;
  gid_t group;
};

/// The temporary file being written, locked, and its name in the folder.
struct Temporary {
  std::string name;
  Descriptor file{};
};

std::string temporary_name(std::string_view name) {
  // Never the same twice in a program, so that a clean-up that has looked at one can never take
  // another that is made under its name.
  static std::atomic<unsigned> writes = 0;
  return fmt::format("{}{}{}-{}{}", name, temporary_mark, getpid(), ++writes, temporary_ending);
}

void delete_temporary(const Folder& folder, Temporary& temporary) {
  unlinkat(folder.handle.get(), temporary.name.c_str(), 0);
  temporary.file = Descriptor();
}

/// Gives the new file the owner and group of the one it replaces. An ordinary user cannot give a
/// file away: the file is then theirs, as a copy they made would be, and keeps the group where
/// they are one of it.
bool keep_owner(int file, const Owner& owner) {
  struct stat made {};
  if (fstat(file, &made) == 0 && made.st_uid == owner.user && made.st_gid == owner.group) {
    return true;
  }
  return fchown(file, owner.user, owner.group) == 0 || fchown(file, -1, owner.group) == 0;
}

/// Makes the temporary file and locks it, so that no clean-up at another start takes it for one
/// left by a write that was cut short. One that found it in between may delete it: then another is
/// made. With a mode and an owner, those.
std::optional<Temporary> make_temporary(const Folder& folder, std::string_view name,
                                        std::optional<mode_t> mode, std::optional<Owner> owner) {
  constexpr int tries = 8;
  for (int attempt = 1;; ++attempt) {
    Temporary made{.name = temporary_name(name)};
    made.file = Descriptor(openat(folder.handle.get(), made.name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | careful,
                                  mode.value_or(readable_and_writable)));
    if (!made.file.is_open()) {
      if (errno == EEXIST && attempt < tries) continue;  // left by an ended program of our number
      return std::nullopt;
    }
    const bool locked = flock(made.file.get(), LOCK_EX | LOCK_NB) == 0;
    const int reason = errno;
    struct stat opened {
    }, named{};
    const bool still_named =
        fstat(made.file.get(), &opened) == 0 &&
        fstatat(folder.handle.get(), made.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_file(opened, named);
    if ((locked || reason != EWOULDBLOCK) && still_named) {
      if (owner) keep_owner(made.file.get(), *owner);
      // After the owner, since a change of owner clears the set-user and set-group bits.
      if (mode && fchmod(made.file.get(), *mode) != 0) {
        const int why = errno;
        delete_temporary(folder, made);
        errno = why;
        return std::nullopt;
      }
      return made;
    }
    if (still_named) delete_temporary(folder, made);
    if (attempt == tries) {
      errno = EWOULDBLOCK;
      return std::nullopt;
    }
  }
}

/// Writes the contents to the temporary file and makes them last. Closing a copy of the handle
/// reports what some file systems only report at a close, while the file stays locked.
bool fill(const Temporary& temporary, std::string_view contents) {
  const int file = temporary.file.get();
  return write_all(file, contents) && fsync(file) == 0 && close(dup(file)) == 0;
}

/// Puts the temporary file in place of `found`, the file that was looked at, and deletes that. The
/// two change places, and should what came out be another file, moved in meanwhile, they change
/// back: no file is ever lost to a write.
bool exchange(const Folder& folder, Temporary& temporary, const std::string& name,
              const struct stat& found) {
  const int at = folder.handle.get();
  // Locked, so that no clean-up takes it for a write cut short once it bears the temporary name.
  const Descriptor replaced(openat(at, name.c_str(), O_RDONLY | careful));
  if (replaced.is_open()) flock(replaced.get(), LOCK_EX | LOCK_NB);
  if (renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot exchange: a last look, then a rename over the file. A file moved
    // into its place between the two is lost; nothing else can come of it.
    struct stat now {};
    if (fstatat(at, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(now, found)) {
      errno = EAGAIN;
      return false;
    }
    return renameat(at, temporary.name.c_str(), at, name.c_str()) == 0;
  }
  struct stat came_out {};
  if (fstatat(at, temporary.name.c_str(), &came_out, AT_SYMLINK_NOFOLLOW) == 0 &&
      same_file(came_out, found)) {
    unlinkat(at, temporary.name.c_str(), 0);
    return true;
  }
  // Where they cannot change back, most likely since the new file has been taken from the name
  // meanwhile, the one that came in is given its name back where that is free.
  if (renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_EXCHANGE) != 0) {
    renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_NOREPLACE);
  }
  struct stat ours {
  }, named{};
  if (fstatat(at, temporary.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
    if (fstat(temporary.file.get(), &ours) == 0 && same_file(ours, named)) {
      unlinkat(at, temporary.name.c_str(), 0);
    } else {
      // Another's file under the temporary name, which a clean-up at a later start would take
      // for a write cut short: it is kept under a name that none takes. Only where even that
      // rename fails, as in a folder that lets nothing be renamed in it, does it stay as it is.
      std::string kept = temporary.name;
      kept.replace(kept.size() - temporary_ending.size(), temporary_ending.size(), kept_ending);
      renameat2(at, temporary.name.c_str(), at, kept.c_str(), RENAME_NOREPLACE);
    }
  }
  temporary.name.clear();
  errno = EAGAIN;
  return false;
}

/// Gives the temporary file the name where nothing has it yet.
bool place_new(const Folder& folder, Temporary& temporary, const std::string& name) {
  const int at = folder.handle.get();
  bool placed = renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_NOREPLACE) == 0;
  if (!placed && (errno == EINVAL || errno == ENOSYS)) {
    // A file system that cannot rename without replacing: a second name fails just as surely.
    placed = linkat(at, temporary.name.c_str(), at, name.c_str(), 0) == 0;
    const int reason = errno;
    unlinkat(at, temporary.name.c_str(), 0);
    errno = reason;
  }
  if (placed) temporary.name.clear();
  return placed;
}

/// Writes the temporary file, then gives it its name with `place`. Gives the error number.
template <typename Place>
int write_and_place(const Folder& folder, Temporary& temporary, std::string_view contents,
                    Place place) {
  const bool written = fill(temporary, contents) && place();
  const int reason = errno;
  if (!temporary.name.empty()) unlinkat(folder.handle.get(), temporary.name.c_str(), 0);
  if (!written) return reason;
  flush(folder);
  return 0;
}

/// The name of one of our temporary files, less what marks it: "GAMESAVE.dat" for
/// "GAMESAVE.dat.morvane-4711-1.tmp"; none for any other name.
std::optional<std::string_view> written_by_temporary(std::string_view name) {
  if (!name.ends_with(temporary_ending)) return std::nullopt;
  name.remove_suffix(temporary_ending.size());
  const std::size_t mark = name.rfind(temporary_mark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view numbers = name.substr(mark + temporary_mark.size());
  const std::size_t dash = numbers.find('-');
  const auto is_number = [](std::string_view digits) {
    return !digits.empty() && digits.front() != '0' && std::ranges::all_of(digits, [](char letter) {
      return std::isdigit(letter & 0xff) != 0;
    });
  };
  if (dash == std::string_view::npos || !is_number(numbers.substr(0, dash)) ||
      !is_number(numbers.substr(dash + 1))) {
    return std::nullopt;
  }
  return name.substr(0, mark);
}

}  // namespace

LinkedFolders::LinkedFolders(const fs::path& own_folder, fs::path lock_file_name)
    : lock_file_name_(std::move(lock_file_name)) {
  struct stat own {};
  if (stat(("." / own_folder).c_str(), &own) == 0) {
    held_.push_back({.device = own.st_dev, .node = own.st_ino, .folder = -1, .file = -1});
  }
}

LinkedFolders::~LinkedFolders() {
  for (const Held& held : held_) {
    unlock(held.file);
    unlock(held.folder);
  }
}

std::optional<std::string> LinkedFolders::refused(const fs::path& link) const {
  const std::lock_guard<std::mutex> hold(taken_);
  const auto found = refused_.find(link);
  if (found == refused_.end()) return std::nullopt;
  return found->second;
}

void LinkedFolders::refuse(const fs::path& link, std::string why) {
  const std::lock_guard<std::mutex> hold(taken_);
  refused_.emplace(link, std::move(why));
}

std::optional<std::string> LinkedFolders::hold(int folder, const fs::path& path) {
  const std::lock_guard<std::mutex> hold(taken_);
  struct stat found {};
  if (fstat(folder, &found) != 0) return "a link into a folder that cannot be locked";
  const auto is_it = [&found](const Held& held) {
    return held.device == found.st_dev && held.node == found.st_ino;
  };
  if (std::ranges::any_of(held_, is_it)) return std::nullopt;

  const LockAttempt lock = lock_folder(path, lock_file_name_);
  if (lock.held_elsewhere) return "a link into a folder that another copy holds";
  // What was locked must be the folder that was looked at, not one that took its name meanwhile.
  struct stat locked {
  }, lock_file{};
  const bool same = lock.folder >= 0 ? fstat(lock.folder, &locked) == 0 && same_file(locked, found)
                                     : lock.file >= 0 && fstat(lock.file, &locked) == 0 &&
                                           fstatat(folder, lock_file_name_.c_str(), &lock_file,
                                                   AT_SYMLINK_NOFOLLOW) == 0 &&
                                           same_file(locked, lock_file);
  if (!same) {
    unlock(lock.file);
    unlock(lock.folder);
    return lock.failure.empty() ? "a link into a folder that cannot be locked"
                                : "a link into a folder that cannot be locked: " + lock.failure;
  }
  held_.push_back(
      {.device = found.st_dev, .node = found.st_ino, .folder = lock.folder, .file = lock.file});
  return std::nullopt;
}

FileWrite check_replacement(const fs::path& path, const FileKind& kind, LinkedFolders* links) {
  return destination(path, kind, links).verdict;
}

FileWrite replace_file(const fs::path& path, std::string_view contents, const FileKind& kind,
                       LinkedFolders* links) {
  Destination where = destination(path, kind, links);
  if (!where.verdict) return where.verdict;
  const fs::path place = where.verdict.place;
  const Folder& folder = *where.folder;
  std::optional<Owner> owner;
  if (where.found) {
    owner = Owner{.user = where.found->st_uid, .group = where.found->st_gid};
  } else if (geteuid() == 0) {
    // Else a game started once by the superuser would leave the player files they cannot replace.
    owner = Owner{.user = folder.found.st_uid, .group = folder.found.st_gid};
  }
  std::optional<Temporary> temporary = make_temporary(
      folder, where.name,
      where.found ? std::optional<mode_t>(where.found->st_mode & permissions) : std::nullopt,
      owner);
  if (!temporary) return failed(errno, place);
  const int error = write_and_place(folder, *temporary, contents, [&] {
    return where.found ? exchange(folder, *temporary, where.name, *where.found)
                       : place_new(folder, *temporary, where.name);
  });
  if (error != 0) return failed(error, place);
  // Its contents reached the disk before it was put in place: its close can lose nothing.
  return where.verdict;
}

FileWrite write_new_file(const fs::path& path, std::string_view contents, const fs::path& like) {
  const std::optional<Folder> folder = open_folder(path.parent_path());
  if (!folder) return failed(errno, path);
  struct stat model {};
  const bool modelled = stat(like.c_str(), &model) == 0;
  std::optional<Owner> owner;
  if (modelled) {
    owner = Owner{.user = model.st_uid, .group = model.st_gid};
  } else if (geteuid() == 0) {
    owner = Owner{.user = folder->found.st_uid, .group = folder->found.st_gid};
  }
  std::optional<Temporary> temporary = make_temporary(
      *folder, path.filename().native(),
      modelled ? std::optional<mode_t>(model.st_mode & permissions) : std::nullopt, owner);
  if (!temporary) return failed(errno, path);
  const std::string name = path.filename();
  const int error = write_and_place(*folder, *temporary, contents,
                                    [&] { return place_new(*folder, *temporary, name); });
  if (error != 0) return failed(error, path);
  return {.place = path};
}

std::vector<std::string> delete_abandoned(
    const fs::path& path, const std::function<bool(std::string_view file_name)>& written) {
  std::vector<std::string> deleted;
  const std::optional<Folder> folder = open_folder(path);
  const int listed = folder ? dup(folder->handle.get()) : -1;
  DIR* const names = listed >= 0 ? fdopendir(listed) : nullptr;
  if (names == nullptr) {
    if (listed >= 0) close(listed);
    return deleted;
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closed(names, &closedir);
  const int at = folder->handle.get();
  while (const dirent* entry = readdir(names)) {
    const std::string_view name = entry->d_name;
    const std::optional<std::string_view> of = written_by_temporary(name);
    if (!of || !written(*of)) continue;
    const Descriptor file(openat(at, entry->d_name, O_RDONLY | careful));
    struct stat held {
    }, named{};
    // Deleted while locked, so that its writer, which locks it as soon as it has made it, sees that
    // it is gone and makes another. A writer never makes one under a name it has made before.
    if (file.is_open() && fstat(file.get(), &held) == 0 && S_ISREG(held.st_mode) &&
        flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
        fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(held, named) &&
        unlinkat(at, entry->d_name, 0) == 0) {
      deleted.emplace_back(name);
    }
  }
  std::ranges::sort(deleted);
  return deleted;
}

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
  give_to_folder_owner(file.get(), path.parent_path());
  fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  std::FILE* stream = fdopen(file.get(), "w");
  if (stream == nullptr) return cannot();
  file.release();
  return {.file = stream};
}

}  // namespace rt::platform
