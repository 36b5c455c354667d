#include "runtime/platform/file_writes_temporary.h"

#include <dirent.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <memory>

#include "runtime/platform/file_writes.h"

namespace rt::platform {

namespace fs = std::filesystem;

namespace writes {
namespace {

std::string temporary_name(std::string_view name) {
  // Never the same twice in a program, so that a clean-up that has looked at one can never take
  // another that is made under its name.
  static std::atomic<unsigned> writes = 0;
  return fmt::format("{}{}{}-{}{}", name, temporary_mark, getpid(), ++writes, temporary_ending);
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

void delete_temporary(const Folder& folder, Temporary& temporary) {
  unlinkat(folder.handle.get(), temporary.name.c_str(), 0);
  temporary.file = Descriptor();
}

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

}  // namespace writes

using namespace writes;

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

}  // namespace rt::platform
