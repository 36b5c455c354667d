#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "runtime/platform/file_writes.h"
#include "runtime/platform/file_writes_folder.h"
#include "runtime/platform/file_writes_links.h"
#include "runtime/platform/file_writes_temporary.h"

// Putting a written file in place: exchanged with the one it replaces, or given a name that
// nothing has yet.

namespace rt::platform {

namespace fs = std::filesystem;

namespace {

using namespace writes;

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
  struct stat came_out {
  }, ours{}, named{};
  if (fstatat(at, temporary.name.c_str(), &came_out, AT_SYMLINK_NOFOLLOW) == 0) {
    if (same_file(came_out, found)) {
      unlinkat(at, temporary.name.c_str(), 0);
      return true;
    }
  } else if (errno == ENOENT && fstat(temporary.file.get(), &ours) == 0 &&
             fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
             same_file(ours, named)) {
    // A clean-up took what came out, in the instant before the lock on it was ours: the new file
    // is in place, and the old one was to go.
    return true;
  }
  // Where they cannot change back, most likely since the new file has been taken from the name
  // meanwhile, the one that came in is given its name back where that is free.
  if (renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_EXCHANGE) != 0) {
    renameat2(at, temporary.name.c_str(), at, name.c_str(), RENAME_NOREPLACE);
  }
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

}  // namespace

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

}  // namespace rt::platform
