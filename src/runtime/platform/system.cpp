#include "runtime/platform/system.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/host/host.h"

namespace rt::platform {
namespace {

constexpr mode_t readable_and_writable = 0666;  // less the player's umask

/// The handles of the locks held here. A lock lasts while any copy of its handle is open, and a
/// forked process holds copies of them all: one that a library forks to show a message box would
/// keep the folder locked after a kill of the game, until the box was closed. The table is taken
/// for the fork itself, so that the copy finds it whole.
struct LockHandles {
  std::mutex taken;
  std::vector<int> handles;
};
LockHandles& lock_handles() {
  static LockHandles& table = *new LockHandles;  // forks may come while statics are destroyed
  return table;
}

void take_lock_handles() { lock_handles().taken.lock(); }
void give_back_lock_handles() { lock_handles().taken.unlock(); }
void close_lock_handles() {
  LockHandles& table = lock_handles();
  for (const int file : table.handles) close(file);
  table.handles.clear();
  table.taken.unlock();
}

void keep_from_forks(int file) {
  static const bool closed_in_forks =
      pthread_atfork(take_lock_handles, give_back_lock_handles, close_lock_handles) == 0;
  if (!closed_in_forks) return;
  LockHandles& table = lock_handles();
  const std::lock_guard<std::mutex> hold(table.taken);
  table.handles.push_back(file);
}

void forget_lock(int file) {
  LockHandles& table = lock_handles();
  const std::lock_guard<std::mutex> hold(table.taken);
  std::erase(table.handles, file);
}

/// Locks an open file or folder without waiting: 0, or why not (EWOULDBLOCK where another holds
/// it).
int lock_now(int handle) {
  int locked = 0;
  do {
    locked = flock(handle, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0 ? 0 : errno;
}

/// The lock file, made if need be, or -1 where something else is in its place: a link, a folder,
/// a pipe or a device is never followed, opened or waited on.
int open_lock_file(const std::filesystem::path& path) {
  struct stat found {};
  const bool there = lstat(path.c_str(), &found) == 0;
  if (there && !S_ISREG(found.st_mode)) return -1;
  const int file =
      open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
           readable_and_writable);
  if (file < 0) return -1;
  // What was looked at may have been swapped meanwhile: the open file is what counts.
  if (fstat(file, &found) != 0 || !S_ISREG(found.st_mode)) {
    close(file);
    return -1;
  }
  if (!there) give_to_folder_owner(file, path.parent_path());
  return file;
}

}  // namespace

std::filesystem::path program_folder() {
  std::error_code unknown;
  return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

bool name_matches(const std::filesystem::path& pattern, const std::filesystem::path& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

void open_missing_standard_streams() {
  // In turn, since a file opened takes the lowest number free: the stream's own.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    const int nothing = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (nothing >= 0 && nothing != stream) close(nothing);
  }
}

LockAttempt lock_folder(const std::filesystem::path& folder,
                        const std::filesystem::path& file_name) {
  // The folder is what counts: no removal or replacement of a file in it lets go of its lock.
  int held_folder = open(("." / folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int folder_refusal = held_folder < 0 ? errno : lock_now(held_folder);
  if (folder_refusal == EWOULDBLOCK) {
    close(held_folder);
    return {.held_elsewhere = true};
  }
  if (folder_refusal != 0 && held_folder >= 0) close(std::exchange(held_folder, -1));

  // The file too, for older copies of the game, which lock only the file; and in place of a
  // folder that may not be read.
  int held_file = open_lock_file(folder / file_name);
  if (const int file_refusal = held_file < 0 ? 0 : lock_now(held_file); file_refusal != 0) {
    close(std::exchange(held_file, -1));
    if (file_refusal == EWOULDBLOCK) {
      if (held_folder >= 0) close(held_folder);
      return {.held_elsewhere = true};
    }
  }
  if (held_folder < 0 && held_file < 0) {
    return {.failure = std::generic_category().message(folder_refusal)};
  }
  for (const int handle : {held_folder, held_file}) {
    if (handle >= 0) keep_from_forks(handle);
  }
  return {.folder = held_folder, .file = held_file};
}

bool give_to_folder_owner(int file, const std::filesystem::path& folder) {
  if (geteuid() != 0) return false;
  // Else a game started once by the superuser would leave the player files they may not replace.
  struct stat owner {};
  return stat(("." / folder).c_str(), &owner) == 0 && fchown(file, owner.st_uid, owner.st_gid) == 0;
}

void unlock(int handle) {
  if (handle < 0) return;
  forget_lock(handle);
  close(handle);  // which lets go of the lock
}

void return_large_blocks() {
#ifdef M_MMAP_THRESHOLD
  constexpr int large = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, large);
#endif
}

std::optional<std::string> folder_identity(const std::filesystem::path& folder) {
  struct stat status {};
  const std::filesystem::path named = folder.empty() ? "." : folder;
  if (stat(named.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

DateTime local_time() {
  constexpr int first_year = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {.year = local.tm_year + first_year,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec};
}

QuietStandardError::QuietStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (saved_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace rt::platform
