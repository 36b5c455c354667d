#include "runtime/platform/file_writes_exchange.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "runtime/platform/file_writes_folder.h"
#include "runtime/platform/file_writes_temporary.h"

// Putting a written file in place: exchanged with the one it replaces, or given a name that
// nothing has yet.

namespace rt::platform {

namespace fs = std::filesystem;

namespace writes {
namespace {

/// What came of putting the file in place.
struct Placed {
  enum class Outcome { placed, changed, failed } outcome = Outcome::placed;
  int error = 0;  ///< when failed
};

Placed failure() { return {.outcome = Placed::Outcome::failed, .error = errno}; }
constexpr Placed changed{.outcome = Placed::Outcome::changed};

/// Writes the contents to the temporary file and makes them last. Closing a copy of the handle
/// reports what some file systems only report at a close, while the file stays locked.
bool fill(const Temporary& temporary, std::string_view contents) {
  const int file = temporary.file.get();
  return write_all(file, contents) && fsync(file) == 0 && close(dup(file)) == 0;
}

/// Whether the file is the one to be replaced: the one looked at, and where only the one read may
/// be, that one as it was read.
bool is_replaced(const struct stat& now, const struct stat& found, const Replacing& replacing) {
  return same_file(now, found) && (!replacing.only_read || version_of(now) == replacing.read);
}

/// Gives the one that came in its name back where they cannot change back, most likely since the
/// new file has been taken from the name meanwhile; a file of another's left under the temporary
/// name, which a clean-up at a later start would take for a write cut short, is kept under a name
/// that none takes. Only where even that rename fails, as in a folder that lets nothing be renamed
/// in it, does it stay as it is.
void change_back(int at, Temporary& temporary, const std::string& name) {
  if (renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_EXCHANGE) != 0) {
    renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_NOREPLACE);
  }
  struct stat ours {
  }, named{};
  if (fstatat(at, temporary.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
    if (fstat(temporary.file.get(), &ours) == 0 && same_file(ours, named)) {
      unlinkat(at, temporary.name.c_str(), 0);
    } else {
      std::string kept = temporary.name;
      kept.replace(kept.size() - temporary_ending.size(), temporary_ending.size(), kept_ending);
      renameat2(at, temporary.name.c_str(), at, kept.c_str(), RENAME_NOREPLACE);
    }
  }
  temporary.name.clear();
}

/// Puts the temporary file in place of `found`, the file that was looked at, and deletes that. The
/// file to be replaced is opened first, and what is checked and deleted is that open file: should
/// what came out of the exchange be another, moved in meanwhile, or the one read but written to
/// since, they change back, so that no file is ever lost to a write.
Placed exchange(const Folder& folder, Temporary& temporary, const std::string& name,
                const struct stat& found, const Replacing& replacing) {
  const int at = folder.handle.get();
  // Locked, so that no clean-up takes it for a write cut short once it bears the temporary name.
  const Descriptor replaced(openat(at, name.c_str(), O_RDONLY | careful));
  struct stat looked_at = found;
  if (replaced.is_open()) {
    if (fstat(replaced.get(), &looked_at) != 0) return failure();
    flock(replaced.get(), LOCK_EX | LOCK_NB);
  } else if (errno != EACCES) {
    return errno == ENOENT || errno == ELOOP ? changed : failure();
  }
  // A file that may not be read is judged by the look at it alone.
  if (!is_replaced(looked_at, found, replacing)) return changed;
  if (renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) return failure();
    // A file system that cannot exchange: a last look, then a rename over the file. A file moved
    // into its place between the two is lost; nothing else can come of it.
    struct stat now {};
    if (fstatat(at, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !is_replaced(now, found, replacing)) {
      return changed;
    }
    if (renameat(at, temporary.name.c_str(), at, name.c_str()) != 0) return failure();
    temporary.name.clear();
    return {};
  }
  struct stat came_out {
  }, held{}, ours{}, named{};
  const bool was_replaced = !replaced.is_open() || fstat(replaced.get(), &held) == 0;
  if (fstatat(at, temporary.name.c_str(), &came_out, AT_SYMLINK_NOFOLLOW) == 0) {
    if (was_replaced && is_replaced(came_out, looked_at, replacing) &&
        (!replaced.is_open() || is_replaced(held, found, replacing))) {
      unlinkat(at, temporary.name.c_str(), 0);
      temporary.name.clear();
      return {};
    }
  } else if (errno == ENOENT && !replacing.only_read && fstat(temporary.file.get(), &ours) == 0 &&
             fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
             same_file(ours, named)) {
    // A clean-up took what came out, in the instant before the lock on it was ours: the new file
    // is in place, and the old one was to go.
    temporary.name.clear();
    return {};
  }
  change_back(at, temporary, name);
  return changed;
}

/// Gives the temporary file the name where nothing has it yet.
Placed place_new(const Folder& folder, Temporary& temporary, const std::string& name) {
  const int at = folder.handle.get();
  bool placed = renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_NOREPLACE) == 0;
  if (!placed && (errno == EINVAL || errno == ENOSYS)) {
    // A file system that cannot rename without replacing: a second name fails just as surely.
    placed = linkat(at, temporary.name.c_str(), at, name.c_str(), 0) == 0;
    const int reason = errno;
    unlinkat(at, temporary.name.c_str(), 0);
    errno = reason;
  }
  if (placed) {
    temporary.name.clear();
    return {};
  }
  return errno == EEXIST ? changed : failure();
}

/// Writes the temporary file, then gives it its name with `place`.
template <typename Place>
Placed write_and_place(const Folder& folder, Temporary& temporary, std::string_view contents,
                       Place place) {
  const Placed placed = fill(temporary, contents) ? place() : failure();
  if (!temporary.name.empty()) unlinkat(folder.handle.get(), temporary.name.c_str(), 0);
  if (placed.outcome == Placed::Outcome::placed) flush(folder);
  return placed;
}

FileWrite told(const Placed& placed, const FileWrite& verdict) {
  switch (placed.outcome) {
    case Placed::Outcome::placed: break;
    case Placed::Outcome::changed:
      return {.status = FileWrite::Status::changed,
              .through_link = verdict.through_link,
              .place = verdict.place};
    case Placed::Outcome::failed: return failed(placed.error, verdict.place);
  }
  // Its contents reached the disk before it was put in place: its close can lose nothing.
  return verdict;
}

}  // namespace

FileWrite put_in_place(Destination where, std::string_view contents, const Replacing& replacing) {
  if (!where.verdict) return where.verdict;
  if (replacing.only_read && !where.found != !replacing.read) return told(changed, where.verdict);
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
  return told(write_and_place(folder, *temporary, contents,
                              [&] {
                                return where.found ? exchange(folder, *temporary, where.name,
                                                              *where.found, replacing)
                                                   : place_new(folder, *temporary, where.name);
                              }),
              where.verdict);
}

}  // namespace writes

using namespace writes;

FileWrite check_replacement(const fs::path& path) { return destination(path).verdict; }

FileWrite replace_file(const fs::path& path, std::string_view contents,
                       const Replacing& replacing) {
  return put_in_place(destination(path), contents, replacing);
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
  const Placed placed = write_and_place(*folder, *temporary, contents,
                                        [&] { return place_new(*folder, *temporary, name); });
  if (placed.outcome == Placed::Outcome::changed) return failed(EEXIST, path);
  return told(placed, {.place = path});
}

FileWrite rename_new(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return failed(errno, to);
  // A file system that cannot rename without replacing: a second name fails just as surely, and
  // what is no file, as a folder, cannot have one, so it stays.
  if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return failed(errno, to);
  unlink(from.c_str());
  return {};
}

}  // namespace rt::platform
