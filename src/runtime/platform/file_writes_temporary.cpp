#include "runtime/platform/file_writes_temporary.h"

#include <dirent.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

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

/// One of our temporary files: the file it was written for, and the number of the program that
/// wrote it.
struct Temporaries {
  std::string_view of;
  pid_t writer;
};

// As many digits as a number of ours may have: any more might not fit in a process number.
constexpr std::size_t most_digits = 9;

/// "GAMESAVE.dat" and 4711 for "GAMESAVE.dat.morvane-4711-1.tmp"; none for any other name.
std::optional<Temporaries> written_by_temporary(std::string_view name) {
  if (!name.ends_with(temporary_ending)) return std::nullopt;
  name.remove_suffix(temporary_ending.size());
  const std::size_t mark = name.rfind(temporary_mark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view numbers = name.substr(mark + temporary_mark.size());
  const std::size_t dash = numbers.find('-');
  const auto is_number = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= most_digits && digits.front() != '0' &&
           std::ranges::all_of(digits,
                               [](char letter) { return std::isdigit(letter & 0xff) != 0; });
  };
  if (dash == std::string_view::npos || !is_number(numbers.substr(0, dash)) ||
      !is_number(numbers.substr(dash + 1))) {
    return std::nullopt;
  }
  return Temporaries{.of = name.substr(0, mark),
                     .writer = static_cast<pid_t>(std::stol(std::string(numbers.substr(0, dash))))};
}

/// Whether a process of that number lives, ours or another user's: its write may be under way
/// even where its lock is one that `flock` does not see, or none.
/// One that has ended but is not yet reaped by its parent writes nothing more.
bool lives(pid_t process) {
  if (kill(process, 0) != 0 && errno != EPERM) return false;
  // The state comes after the number and a name of at most 16 characters.
  constexpr std::size_t state_within = 256;
  const Descriptor status(
      open(fmt::format("/proc/{}/stat", process).c_str(), O_RDONLY | O_CLOEXEC));
  if (!status.is_open()) return true;
  char line[state_within] = {};
  const ssize_t got = read(status.get(), line, sizeof line - 1);
  // "4711 (name) Z ...": the name may hold anything, so the state follows its last bracket.
  const char* end = got > 0 ? std::strrchr(line, ')') : nullptr;
  return end == nullptr || end[1] != ' ' || end[2] != 'Z';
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
    if (!locked && reason != EWOULDBLOCK) {
      // Unlocked, it could not be told from one left by a write cut short.
      if (still_named) delete_temporary(folder, made);
      errno = reason;
      return std::nullopt;
    }
    if (locked && still_named) {
      // The superuser can give any file away: where that fails, the player would be left a file
      // they could not replace.
      if (owner && !keep_owner(made.file.get(), *owner) && geteuid() == 0) {
        const int why = errno;
        delete_temporary(folder, made);
        errno = why;
        return std::nullopt;
      }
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

std::vector<std::string> delete_abandoned_in(
    const Folder& folder, const std::function<bool(std::string_view file_name)>& written) {
  std::vector<std::string> deleted;
  const int listed = fcntl(folder.handle.get(), F_DUPFD_CLOEXEC, 0);
  DIR* const names = listed >= 0 ? fdopendir(listed) : nullptr;
  if (names == nullptr) {
    if (listed >= 0) close(listed);
    return deleted;
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> closed(names, &closedir);
  rewinddir(names);  // a copy of the handle shares where the last listing of it ended
  const int at = folder.handle.get();
  while (const dirent* entry = readdir(names)) {
    const std::string_view name = entry->d_name;
    const std::optional<Temporaries> of = written_by_temporary(name);
    if (!of || !written(of->of) || lives(of->writer)) continue;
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

}  // namespace writes

std::vector<std::string> delete_abandoned(
    const fs::path& path, const std::function<bool(std::string_view file_name)>& written) {
  const std::optional<writes::Folder> folder = writes::open_folder(path);
  if (!folder) return {};
  return writes::delete_abandoned_in(*folder, written);
}

}  // namespace rt::platform
