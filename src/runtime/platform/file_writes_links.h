#pragma once

// The link rule: where a write to a path goes, following a link only to the game's own file in a
// folder that the game holds. Not for use outside the file writes.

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

Destination destination(const std::filesystem::path& path, const FileKind& kind,
                        LinkedFolders* links);

}  // namespace rt::platform::writes
