#include "runtime/platform/file_writes_links.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "runtime/platform/file_writes_exchange.h"
#include "runtime/platform/file_writes_reads.h"
#include "runtime/platform/file_writes_temporary.h"
#include "runtime/platform/system.h"

namespace rt::platform {

namespace fs = std::filesystem;

namespace writes {

Destination destination_in(Folder folder, std::string name, fs::path place,
                           const std::string& link) {
  Destination where{.folder = std::move(folder), .name = std::move(name)};
  where.verdict.place = std::move(place);
  struct stat found {};
  if (fstatat(where.folder->handle.get(), where.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) where.verdict = failed(errno, where.verdict.place);
    return where;
  }
  if (S_ISLNK(found.st_mode)) {
    where.verdict = unfit(link, true, where.verdict.place);
  } else if (!S_ISREG(found.st_mode)) {
    where.verdict = unfit(std::string(kind_of(found.st_mode)), false, where.verdict.place);
  } else {
    where.found = found;
  }
  return where;
}

Destination destination(const fs::path& path) {
  std::optional<Folder> folder = open_folder(path.parent_path());
  if (!folder) return {.verdict = failed(errno, path)};
  return destination_in(std::move(*folder), path.filename(), path, "a link");
}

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

/// Where the chain of links at `link` ends, when that is a file of the kind and of the link's own
/// name: its folder, open, and its path; else why not.
struct LinkEnd {
  std::optional<Folder> folder;
  fs::path place;
  FileWrite verdict;  ///< unfit: refused for good; failed: for now
};

LinkEnd end_of(const fs::path& link, const FileKind& kind) {
  LinkEnd end;
  const std::optional<fs::path> path = end_of_links(link);
  end.place = path.value_or(fs::path());
  const auto refuse = [&end](std::string why) {
    end.verdict = unfit(std::move(why), true, end.place);
    return std::move(end);
  };
  if (!path) return refuse("a loop of links");
  struct stat found {};
  if (lstat(path->c_str(), &found) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      end.verdict = failed(errno, end.place);
      return end;
    }
    // The folder it leads into, where there is one, is still where the file would lie.
    end.folder = open_folder(path->parent_path());
    return refuse("a link to nothing");
  }
  if (!S_ISREG(found.st_mode)) return refuse("a link to " + std::string(kind_of(found.st_mode)));
  if (path->filename() != link.filename()) return refuse("a link to a file of another name");
  end.folder = open_folder(path->parent_path());
  struct stat there {};
  if (!end.folder || fstatat(end.folder->handle.get(), path->filename().c_str(), &there,
                             AT_SYMLINK_NOFOLLOW) != 0) {
    end.verdict = failed(errno, end.place);
    return end;
  }
  if (!same_file(there, found)) {  // moved meanwhile
    end.verdict = failed(EAGAIN, end.place);
    return end;
  }
  if (std::optional<FileWrite> refused =
          opening_refused(*end.folder, path->filename(), found, kind)) {
    if (refused->status == FileWrite::Status::unfit) return refuse(refused->in_the_way);
    refused->through_link = true;
    refused->place = end.place;
    end.verdict = std::move(*refused);
  }
  return end;
}

bool same_folder(const Folder& one, const Folder& other) {
  return same_file(one.found, other.found);
}

}  // namespace
}  // namespace writes

using namespace writes;

/// One file of the set, and where it lies.
struct SavePlaces::Place {
  enum class Way {
    beside,        ///< in the save folder, under its name
    through_link,  ///< where its link leads, in the folder where the save lies
    refused,       ///< nowhere: its link leads elsewhere
    unseen,        ///< nowhere: where its link leads could not be looked at
  };

  std::string name;
  FileKind kind;
  Way way = Way::beside;
  std::string refusal;
  int error = 0;   ///< why it could not be looked at
  fs::path place;  ///< where its link led, or leads
};

/// The save folder, and the folder that the save's link leads into, locked as a folder.
struct SavePlaces::Folders {
  fs::path own_path;
  std::optional<Folder> own;
  std::optional<Folder> linked;
  LockAttempt lock;  ///< on the linked folder
};

namespace {

/// Locks the folder that the link ends in as a folder, by itself: its lock file alone would let
/// a copy that cannot lock the folder share it. Why not, where it cannot.
std::optional<std::string> hold(const Folder& folder, const fs::path& lock_file_name,
                                LockAttempt& lock) {
  lock = lock_folder(folder.path, lock_file_name);
  if (lock.held_elsewhere) return "a link into a folder that another copy holds";
  // What was locked must be the folder that was looked at, not one that took its name meanwhile.
  struct stat locked {};
  if (lock.folder >= 0 && fstat(lock.folder, &locked) == 0 && same_file(locked, folder.found)) {
    return std::nullopt;
  }
  unlock(std::exchange(lock.file, -1));
  unlock(std::exchange(lock.folder, -1));
  return lock.failure.empty() ? "a link into a folder that cannot be locked"
                              : "a link into a folder that cannot be locked: " + lock.failure;
}

}  // namespace

SavePlaces::SavePlaces(const fs::path& own_folder, fs::path lock_file_name,
                       const std::vector<File>& files)
    : folders_(std::make_unique<Folders>()) {
  folders_->own_path = own_folder;
  folders_->own = open_folder(own_folder);
  for (const File& file : files) {
    Place& place = places_.emplace_back(Place{.name = file.name, .kind = file.kind});
    const fs::path path = own_folder / file.name;
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0 || !S_ISLNK(found.st_mode)) continue;
    const auto refuse = [&place](std::string why) {
      place.way = Place::Way::refused;
      place.refusal = std::move(why);
    };
    if (!file.kind.follows_links()) {
      refuse("a link");
      continue;
    }
    LinkEnd end = end_of(path, file.kind);
    place.place = end.place;
    const bool first = &file == &files.front();
    if (end.verdict.status == FileWrite::Status::failed) {
      // The set is decided once: what cannot be looked at now is not written this run.
      place.way = Place::Way::unseen;
      place.error = end.verdict.error.value();
      continue;
    }
    if (!end.verdict) {
      // A save that is not there yet still lies in the folder that its link leads into.
      if (first && end.folder && !hold(*end.folder, lock_file_name, folders_->lock)) {
        folders_->linked = std::move(end.folder);
      }
      refuse(end.verdict.in_the_way);
      continue;
    }
    if (first) {
      if (std::optional<std::string> why = hold(*end.folder, lock_file_name, folders_->lock)) {
        refuse(std::move(*why));
        continue;
      }
      folders_->linked = std::move(end.folder);
    } else if (!folders_->linked || !same_folder(*end.folder, *folders_->linked)) {
      refuse("a link into another folder than the save's");
      continue;
    }
    place.way = Place::Way::through_link;
  }
}

SavePlaces::~SavePlaces() {
  unlock(folders_->lock.file);
  unlock(folders_->lock.folder);
}

bool SavePlaces::holds(std::string_view name) const {
  return std::ranges::any_of(places_, [name](const Place& place) { return place.name == name; });
}

namespace {

/// Where a write of the file goes now. A link that leads elsewhere than the set found, or one
/// where it found none, is refused from then on.
Destination destination_of(SavePlaces::Place& place, const SavePlaces::Folders& folders) {
  using Way = SavePlaces::Place::Way;
  const fs::path path = folders.own_path / place.name;
  if (place.way == Way::refused) return {.verdict = unfit(place.refusal, true, place.place)};
  if (place.way == Way::unseen) {
    FileWrite verdict = failed(place.error, place.place);
    verdict.through_link = true;
    return {.verdict = std::move(verdict)};
  }
  constexpr auto moved = "a link that leads elsewhere than at start";
  const auto refuse = [&place](std::string why, fs::path where) {
    place.way = Way::refused;
    place.refusal = std::move(why);
    place.place = std::move(where);
    return Destination{.verdict = unfit(place.refusal, true, place.place)};
  };
  if (place.way == Way::beside) {
    std::optional<Folder> own = folders.own ? again(*folders.own) : std::nullopt;
    if (!own) return {.verdict = failed(folders.own ? errno : ENOENT, path)};
    Destination where = destination_in(std::move(*own), place.name, path, moved);
    if (where.verdict.status == FileWrite::Status::unfit && where.verdict.through_link) {
      return refuse(moved, end_of_links(path).value_or(fs::path()));
    }
    return where;
  }
  struct stat found {};
  if (lstat(path.c_str(), &found) != 0 || !S_ISLNK(found.st_mode)) {
    // Whatever took the link's name is the player's, and no link of the set's.
    return refuse("no longer the link that it was at start", path);
  }
  const std::optional<fs::path> end = end_of_links(path);
  std::optional<Folder> there = end ? open_folder(end->parent_path()) : std::nullopt;
  if (!there || !same_folder(*there, *folders.linked) || end->filename() != place.name) {
    return refuse(moved, end.value_or(fs::path()));
  }
  std::optional<Folder> linked = again(*folders.linked);
  if (!linked) return {.verdict = failed(errno, place.place)};
  Destination where = destination_in(std::move(*linked), place.name, place.place, moved);
  where.verdict.through_link = true;
  return where;
}

}  // namespace

FileWrite SavePlaces::check(std::string_view name) {
  const std::lock_guard<std::mutex> hold(taken_);
  auto place = std::ranges::find(places_, name, &Place::name);
  return destination_of(*place, *folders_).verdict;
}

FileWrite SavePlaces::replace(std::string_view name, std::string_view contents,
                              const Replacing& replacing) {
  const std::lock_guard<std::mutex> hold(taken_);
  auto place = std::ranges::find(places_, name, &Place::name);
  return put_in_place(destination_of(*place, *folders_), contents, replacing);
}

FileRead SavePlaces::read(std::string_view name, std::size_t limit) {
  const std::lock_guard<std::mutex> hold(taken_);
  auto place = std::ranges::find(places_, name, &Place::name);
  Destination where = destination_of(*place, *folders_);
  if (!where.folder) return read_file(folders_->own_path / place->name, limit);
  return read_at(where.folder->handle.get(), where.name, limit);
}

std::vector<std::string> SavePlaces::delete_abandoned() {
  const std::lock_guard<std::mutex> hold(taken_);
  std::vector<std::string> deleted;
  if (!folders_->linked) return deleted;
  for (const Place& place : places_) {
    if (place.way != Place::Way::through_link) continue;
    for (const std::string& name : delete_abandoned_in(
             *folders_->linked,
             [&place](std::string_view written) { return written == place.name; })) {
      deleted.push_back(folders_->linked->path / name);
    }
  }
  return deleted;
}

}  // namespace rt::platform
