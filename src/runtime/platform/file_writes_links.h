#pragma once

// Where a write goes: the file under its name in its folder, or, for a file of the save set,
// where the set found it at start. Not for use outside the file writes.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/platform/file_writes.h"
#include "runtime/platform/file_writes_folder.h"

namespace rt::platform::writes {

/// Where a write to a path goes, and what it would meet there.
struct Destination {
  std::optional<Folder> folder;      ///< none when the verdict is no
  std::string name;                  ///< the file's own name in it
  std::optional<struct stat> found;  ///< none: nothing is there yet, and the write makes it
  FileWrite verdict;
};

/// The file `name` in the folder, which must be a regular file or nothing. `place` is its path,
/// for the verdict; a link there is refused as `link`.
Destination destination_in(Folder folder, std::string name, std::filesystem::path place,
                           const std::string& link);
/// The same for a path, whose folder is opened afresh.
Destination destination(const std::filesystem::path& path);

}  // namespace rt::platform::writes
