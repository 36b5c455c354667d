/*
 * Locks a folder and a file in it through the platform layer, and releases both on destruction.
 */
#include "runtime/folder_lock.h"

#include <utility>

#include "runtime/platform/system.h"

namespace rt {

FolderLock::FolderLock(const std::filesystem::path& folder,
                       const std::filesystem::path& file_name) {
  platform::LockAttempt attempt = platform::lock_folder(folder, file_name);
  folder_ = attempt.folder;
  file_ = attempt.file;
  failure_ = std::move(attempt.failure);
  // Either descriptor alone counts as held; both must be negative before the attempt's
  // `held_elsewhere` matters.
  state_ = folder_ >= 0 || file_ >= 0 ? State::held
           : attempt.held_elsewhere   ? State::held_elsewhere
                                      : State::failed;
}

FolderLock::~FolderLock() {
  platform::unlock(file_);
  platform::unlock(folder_);
}

}  // namespace rt
