#include "runtime/platform/system.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include "runtime/host/host.h"

namespace rt::platform {
namespace {

constexpr mode_t readable_and_writable = 0666;  // less the player's umask

/// The folder that holds `path`, opened for reading, or -1.
int open_folder_of(const std::filesystem::path& path) {
  return open(("." / path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// The handles of the locks held here. A lock lasts while any copy of its handle is open, and a
/// forked process holds copies of them all: one that a library forks to show a message box would
/// keep the folder locked after a kill of the game, until the box was closed.
constexpr int no_lock = -1;
std::array<std::atomic<int>, 4> lock_handles = {no_lock, no_lock, no_lock, no_lock};

void close_lock_handles() {
  for (std::atomic<int>& handle : lock_handles) {
    if (const int file = handle.load(); file != no_lock) close(file);
  }
}

void keep_from_forks(int file) {
  static const bool closed_in_forks = pthread_atfork(nullptr, nullptr, close_lock_handles) == 0;
  if (!closed_in_forks) return;
  for (std::atomic<int>& handle : lock_handles) {
    int free = no_lock;
    if (handle.compare_exchange_strong(free, file)) return;
  }
}

void forget_lock(int file) {
  for (std::atomic<int>& handle : lock_handles) {
    int held = file;
    if (handle.compare_exchange_strong(held, no_lock)) return;
  }
}

}  // namespace

std::filesystem::path program_folder() {
  std::error_code unknown;
  return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

bool name_matches(const std::filesystem::path& pattern, const std::filesystem::path& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

LockAttempt lock_file(const std::filesystem::path& path) {
  // Not blocking: a named pipe in the file's place would hold the game up for ever.
  int file = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, readable_and_writable);
  const int unopened = errno;
  if (file < 0) {
    // Something in the way that may not be read, or is no file: then the folder itself, which
    // every copy that can read the folder can lock, stands in.
    file = open_folder_of(path);
    if (file < 0) return {.failure = std::generic_category().message(unopened)};
  }
  int locked = 0;
  do {
    locked = flock(file, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    keep_from_forks(file);
    return {.handle = file};
  }
  const int reason = errno;
  close(file);
  if (reason == EWOULDBLOCK) return {.held_elsewhere = true};
  return {.failure = std::generic_category().message(reason)};
}

void unlock_file(int handle) {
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
