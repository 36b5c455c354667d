#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {
struct DateTime;
}

namespace rt::platform {

/// Where the running program lies.
std::filesystem::path program_folder();

/// What came of trying to lock a file.
struct LockAttempt {
  int handle = -1;  ///< the open file that holds the lock; -1 when it is not held
  bool held_elsewhere = false;
  std::string failure;  ///< why the file could not be locked, when it is not held elsewhere
};
/// Takes an advisory lock on a file, made if need be, without waiting; on the folder that holds it
/// when the file cannot be opened. The system lets go of it when the handle is closed or the
/// process ends, however it ends. Started programs do not inherit it.
LockAttempt lock_file(const std::filesystem::path& path);
void unlock_file(int handle);

/// Whether a file name fits a pattern with `*` and `?`.
bool name_matches(const std::filesystem::path& pattern, const std::filesystem::path& name);

DateTime local_time();

/// Has large blocks go back to the system as they are freed. Window-sized surfaces come and go with
/// every floor, and would else leave the heap full of holes.
void return_large_blocks();

/// Discards standard error while it lives: drivers chatter there while they probe for devices.
class QuietStandardError {
 public:
  QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError();

 private:
  int saved_;
};

}  // namespace rt::platform
