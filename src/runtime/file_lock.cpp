/*
 * Locks one file through the platform layer for as long as the object lives.
 */
#include "runtime/file_lock.h"

#include "runtime/files.h"
#include "runtime/platform/system.h"

namespace rt {

FileLock::FileLock(const std::filesystem::path& name) {
  platform::LockAttempt attempt = platform::lock_file(storage_path(name));
  handle_ = attempt.handle;
  failure_ = std::move(attempt.failure);
  // A non-negative handle means held, whatever else the attempt says.
  state_ = handle_ >= 0             ? State::held
           : attempt.held_elsewhere ? State::held_elsewhere
                                    : State::failed;
}

FileLock::~FileLock() { platform::unlock_file(handle_); }

}  // namespace rt
