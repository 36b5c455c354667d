#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files.h"
#include "runtime/folder_lock.h"

namespace rt {

namespace platform {
class SavePlaces;
}

/// The files that make up the player's save, decided once at start: where each really lies, in
/// the save folder or where its symbolic link leads, and the one folder where the first of them,
/// the save, really lies. The save folder is locked as `FolderLock` locks it, and the folder that
/// the save's link leads into is locked as a folder, for as long as this lives, so that no two
/// copies of the game that would write one file can both run, whichever folders they start in.
/// Every other link of the set must end in that folder, beside the save, or it is left; and a link
/// that later leads anywhere else is left from then on. While it lives it is the program's current
/// set, through which `write_file`, `check_write` and the reads go for its files; with none, no
/// link is followed.
class SaveSet {
 public:
  struct File {
    std::string name;  ///< in the save folder
    FileKind kind;     ///< what its link must lead to
  };

  SaveSet(const std::filesystem::path& folder, const std::filesystem::path& lock_file_name,
          const std::vector<File>& files);
  SaveSet(const SaveSet&) = delete;
  SaveSet& operator=(const SaveSet&) = delete;
  ~SaveSet();

  /// The lock on the save folder itself.
  const FolderLock& own() const { return own_; }
  bool holds(std::string_view name) const;
  platform::SavePlaces& places() { return *places_; }
  /// Deletes the temporary files that cut-short writes of its files left beside where their links
  /// lead, and gives their paths. Those in the save folder itself go by `delete_unfinished_writes`.
  std::vector<std::string> delete_unfinished_writes();

  static SaveSet* current();

 private:
  FolderLock own_;
  std::unique_ptr<platform::SavePlaces> places_;
  SaveSet* previous_;
};

}  // namespace rt
