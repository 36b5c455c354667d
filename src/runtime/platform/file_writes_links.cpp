#include "runtime/platform/file_writes_links.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "runtime/platform/system.h"

namespace rt::platform {

namespace fs = std::filesystem;

namespace writes {
namespace {

constexpr int most_links = 40;  // as many as the system follows before it gives up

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

}  // namespace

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

}  // namespace writes

using namespace writes;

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

}  // namespace rt::platform
