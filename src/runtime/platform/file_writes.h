#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files.h"

// Reading and writing the player's files without harming what is not ours: nothing is opened that
// could block, no link is followed that is not meant to be, and the kind of a file is told from the
// open file.

namespace rt::platform {

/// What a write may replace: whatever regular file is there, or only the one read as `read`,
/// unchanged; with none read, only nothing at all.
struct Replacing {
  bool only_read = false;
  std::optional<FileVersion> read;
};

/// Where the files of a save set really lie, decided once when this is made: each beside the others
/// in the save folder, or, for a symbolic link, where it leads, under the rule that `FileKind`
/// tells and in the one folder where the first file, the save, really lies. That folder is locked
/// as a folder for as long as this lives, and both are held open: every write goes there by name.
/// A link that leads anywhere else, then or later, is refused for as long as this lives.
class SavePlaces {
 public:
  struct File {
    std::string name;
    FileKind kind;
  };

  SavePlaces(const std::filesystem::path& own_folder, std::filesystem::path lock_file_name,
             const std::vector<File>& files);
  SavePlaces(const SavePlaces&) = delete;
  SavePlaces& operator=(const SavePlaces&) = delete;
  ~SavePlaces();

  bool holds(std::string_view name) const;
  /// What a write of the file would find in its way.
  FileWrite check(std::string_view name);
  FileWrite replace(std::string_view name, std::string_view contents, const Replacing& replacing);
  /// The file where the set has it; where it has it nowhere, what its name leads to.
  FileRead read(std::string_view name, std::size_t limit);
  /// Deletes the temporary files that cut-short writes of its files left beside those that lie
  /// through links, and gives their paths.
  std::vector<std::string> delete_abandoned();

  struct Place;
  struct Folders;

 private:
  std::unique_ptr<Folders> folders_;
  std::vector<Place> places_;
  mutable std::mutex taken_;
};

/// Writes a temporary file beside `path`, flushes it to the disk and puts it in place of what is
/// there; the temporary file's name tells that it is ours: "GAMESAVE.dat.morvane-4711-1.tmp", and
/// it is locked while it is written. No link is followed.
FileWrite replace_file(const std::filesystem::path& path, std::string_view contents,
                       const Replacing& replacing);
/// What `replace_file` would find in its way.
FileWrite check_replacement(const std::filesystem::path& path);
/// The same for a file that nothing may have the name of, made with the permissions of `like`.
FileWrite write_new_file(const std::filesystem::path& path, std::string_view contents,
                         const std::filesystem::path& like);
/// Moves a file to a name that nothing has.
FileWrite rename_new(const std::filesystem::path& from, const std::filesystem::path& to);
/// Deletes the temporary files in `folder` of writes to the files whose names pass `written`, where
/// no writer still holds them and no living process has the number that they bear, and gives
/// their names.
std::vector<std::string> delete_abandoned(
    const std::filesystem::path& folder,
    const std::function<bool(std::string_view file_name)>& written);

/// A regular file that holds at most `limit` bytes; nothing else is opened, and nothing waited on.
FileRead read_file(const std::filesystem::path& path, std::size_t limit);

/// A log file begun afresh, or why none could be.
struct LogFile {
  std::FILE* file = nullptr;  ///< the caller's to close
  std::string failure;
};
/// Keeps the file there as `previous` when both are ordinary files, then begins it afresh. A link,
/// a pipe or anything else in its place is left as it is.
LogFile begin_log(const std::filesystem::path& path, const std::filesystem::path& previous);

}  // namespace rt::platform
