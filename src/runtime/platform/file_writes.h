#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/files.h"

// Writing the player's files without harming what is not ours: nothing is opened that could block,
// no link is followed that is not meant to be, and the kind of a file is told from the open file.

namespace rt::platform {

/// Writes a temporary file beside where `path` leads, flushes it to the disk and renames it over
/// that; the temporary file is named after that path and the process: "GAMESAVE.dat.4711.tmp",
/// and is locked while it is written.
FileWrite replace_file(const std::filesystem::path& path, std::string_view contents,
                       const FileKind& kind);
/// What `replace_file` would find in its way.
FileWrite check_replacement(const std::filesystem::path& path, const FileKind& kind);
/// The same for a file that nothing may have the name of, made with the permissions of `like`.
FileWrite write_new_file(const std::filesystem::path& path, std::string_view contents,
                         const std::filesystem::path& like);
/// Whether `name` is such a temporary file, of any process, for a file whose name fits `pattern`.
bool is_temporary_name(const std::filesystem::path& pattern, const std::filesystem::path& name);
/// Deletes a temporary file unless a writer still holds it.
bool delete_abandoned(const std::filesystem::path& path);
/// Where a chain of symbolic links ends, whether or not anything is there; none when `path` is no
/// link, or the chain has no end.
std::optional<std::filesystem::path> link_end(const std::filesystem::path& path);
/// A pattern that fits that name alone.
std::string exact_pattern(std::string_view name);

/// A log file begun afresh, or why none could be.
struct LogFile {
  std::FILE* file = nullptr;  ///< the caller's to close
  std::string failure;
};
/// Keeps the file there as `previous` when both are ordinary files, then begins it afresh. A link,
/// a pipe or anything else in its place is left as it is.
LogFile begin_log(const std::filesystem::path& path, const std::filesystem::path& previous);

}  // namespace rt::platform
