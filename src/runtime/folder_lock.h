#pragma once

#include <filesystem>
#include <string>

namespace rt {

/// An advisory lock on a folder, held while this lives. No removal or replacement of a file in the
/// folder lets go of it, and the system does when the process ends, however it ends, so a killed
/// program never leaves it behind. Programs started meanwhile do not inherit it.
class FolderLock {
 public:
  enum class State { held, held_elsewhere, failed };

  /// Never waits. Locks the file `file_name` in the folder as well, made if need be, since older
  /// programs lock only that; it alone stands in for a folder that may not be read. A relative
  /// folder is taken from the working directory.
  FolderLock(const std::filesystem::path& folder, const std::filesystem::path& file_name);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  /// Why the folder could not be locked, when it failed.
  const std::string& failure() const { return failure_; }

 private:
  int folder_;
  int file_;
  State state_;
  std::string failure_;
};

}  // namespace rt
