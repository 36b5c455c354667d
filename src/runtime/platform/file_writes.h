#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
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

/// The folders that writes through links may go into, for as long as this lives: the program's
/// own, and each other that such a write has led into, locked as the program's own is. A link
/// that a write is refused through stays refused while this lives.
class LinkedFolders {
 public:
  LinkedFolders(const std::filesystem::path& own_folder, std::filesystem::path lock_file_name);
  LinkedFolders(const LinkedFolders&) = delete;
  LinkedFolders& operator=(const LinkedFolders&) = delete;
  ~LinkedFolders();

  /// Why writes through the link at `link` are refused, if they are.
  std::optional<std::string> refused(const std::filesystem::path& link) const;
  void refuse(const std::filesystem::path& link, std::string why);
  /// Holds the open folder `folder`, found at `path`, locking it if need be: none, or why not.
  std::optional<std::string> hold(int folder, const std::filesystem::path& path);

 private:
  struct Held {
    dev_t device;
    ino_t node;
    int folder;  ///< the handles of its lock, -1 where it is not held there
    int file;
  };

  std::filesystem::path lock_file_name_;
  std::vector<Held> held_;
  std::map<std::filesystem::path, std::string> refused_;
  mutable std::mutex taken_;
};

/// Writes a temporary file beside where `path` leads, flushes it to the disk and puts it in place
/// of that; the temporary file's name tells that it is ours: "GAMESAVE.dat.morvane-4711-1.tmp",
/// and it is locked while it is written. Links are followed under `links`; without, none is.
FileWrite replace_file(const std::filesystem::path& path, std::string_view contents,
                       const FileKind& kind, LinkedFolders* links);
/// What `replace_file` would find in its way.
FileWrite check_replacement(const std::filesystem::path& path, const FileKind& kind,
                            LinkedFolders* links);
/// The same for a file that nothing may have the name of, made with the permissions of `like`.
FileWrite write_new_file(const std::filesystem::path& path, std::string_view contents,
                         const std::filesystem::path& like);
/// Deletes the temporary files in `folder` of writes to the files whose names pass `written`, where
/// no writer still holds them, and gives their names.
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
