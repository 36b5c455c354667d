#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace rt {

namespace platform {
class LinkedFolders;
}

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

/// The game's hold on the folders that it writes its files in: its own, locked as `FolderLock`
/// locks it, and each folder that a symbolic link to one of its files leads into, locked the same
/// way from the first look at the link until the claim ends, so that no two copies of the game that
/// would write one file can both run, whichever folders they start in. While it lives it is the
/// program's current claim, which every write through a link asks; with none, no link is followed.
class FolderClaim {
 public:
  FolderClaim(const std::filesystem::path& folder, const std::filesystem::path& file_name);
  FolderClaim(const FolderClaim&) = delete;
  FolderClaim& operator=(const FolderClaim&) = delete;
  ~FolderClaim();

  /// The lock on its own folder.
  const FolderLock& own() const { return own_; }
  static FolderClaim* current();
  platform::LinkedFolders& linked() { return *linked_; }

 private:
  FolderLock own_;
  std::unique_ptr<platform::LinkedFolders> linked_;
  FolderClaim* previous_;
};

}  // namespace rt
