#pragma once

#include <filesystem>
#include <string>

namespace rt {

/// An advisory lock on a file, held while this lives. The system lets go of it when the process
/// ends, however it ends, so a killed program never leaves it behind. Programs started meanwhile
/// do not inherit it.
class FileLock {
 public:
  enum class State { held, held_elsewhere, failed };

  /// Makes the file if need be, and never waits; locks the folder that holds it instead when the
  /// file cannot be opened. A relative name is taken from the storage folder.
  explicit FileLock(const std::filesystem::path& name);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  State state() const { return state_; }
  /// Why the file could not be locked, when it failed.
  const std::string& failure() const { return failure_; }

 private:
  int handle_;
  State state_;
  std::string failure_;
};

}  // namespace rt
