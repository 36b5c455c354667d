#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/data/value.h"

// The player's files. Nothing here throws: every failure is in the result.

namespace rt {

/// A relative name is taken from the runtime's storage folder (without a runtime, from the working
/// directory). Every function below passes its names through this.
std::filesystem::path storage_path(const std::filesystem::path& name);

inline constexpr std::size_t largest_file = std::size_t{64} << 20;

/// Whether anything has that name, readable or not.
bool file_exists(const std::filesystem::path& name);
/// None unless it is a regular file that can be read and holds at most `limit` bytes.
std::optional<std::string> read_file(const std::filesystem::path& name,
                                     std::size_t limit = largest_file);
std::optional<std::vector<std::uint8_t>> read_bytes(const std::filesystem::path& name,
                                                    std::size_t limit = largest_file);

/// What came of reading a file, for a reader that must tell a file it may not read from one that
/// holds nothing it can use.
struct FileRead {
  enum class Status {
    read,
    missing,  ///< nothing has the name, or it is a symbolic link to nothing
    unfit,    ///< not a regular file, or larger than the limit
    refused,  ///< there, but the system does not let it be read
  };

  Status status = Status::missing;
  std::string bytes;   ///< what was read
  std::string reason;  ///< why it was refused, in the system's words
};
FileRead read_file_or_reason(const std::filesystem::path& name, std::size_t limit = largest_file);

/// What a file of one kind opens with. A write goes through a symbolic link only to a regular file
/// that already opens so, or to nothing yet: what else a link names may be the player's own.
struct FileKind {
  std::string_view opening;  ///< none: any regular file
  bool or_empty = false;     ///< an empty file passes too
};

/// What came of writing a file, or what would.
struct FileWrite {
  enum class Status {
    written,
    failed,  ///< the system refused; `error` says why
    unfit,   ///< what is there, or what its links name, is no file of the kind, and is left alone
  };

  Status status = Status::written;
  std::error_code error;
  std::string in_the_way;     ///< when unfit, what is there: "a named pipe", "a link to a folder"
  bool through_link = false;  ///< the name is a symbolic link
  /// The file that was, or would be, written: where the name's links end. Empty when unknown.
  std::filesystem::path place;

  explicit operator bool() const { return status == Status::written; }
  /// Why it was not written, in the system's words or in ours.
  std::string reason() const { return status == Status::unfit ? in_the_way : error.message(); }
};

/// All or nothing: after a failure or a power cut, the file is as it was before. A symbolic link is
/// written through, so that it stays a link to the file it names; the file keeps its mode. Nothing
/// but a regular file, or nothing at all, is ever written over, and nothing is waited for.
[[nodiscard]] FileWrite write_file(const std::filesystem::path& name, std::string_view contents,
                                   const FileKind& kind = {});
[[nodiscard]] FileWrite write_file(const std::filesystem::path& name,
                                   std::span<const std::uint8_t> contents,
                                   const FileKind& kind = {});
/// What `write_file` would find in its way. Writes nothing.
FileWrite check_write(const std::filesystem::path& name, const FileKind& kind = {});
/// Writes a file where nothing has the name, not even a link, with the mode of the file `like`.
[[nodiscard]] FileWrite write_new_file(const std::filesystem::path& name, std::string_view contents,
                                       const std::filesystem::path& like);

/// Replaces `to` if there is one.
[[nodiscard]] FileWrite rename_file(const std::filesystem::path& from,
                                    const std::filesystem::path& to);
bool delete_file(const std::filesystem::path& name);

/// The names, without their folder and sorted, of the files that match: "rooms/*.dat". Only the
/// last part of the pattern may hold `*` and `?`.
std::vector<std::string> find_files(const std::filesystem::path& pattern);

/// Deletes the temporary files that writes to files fitting `pattern` left when they were cut
/// short, beside them and beside what those that are symbolic links name, and gives their paths.
/// Only beside where a write of that kind goes through a link: what lies beside anything else it
/// names is the player's own. A temporary file that a living writer holds is left to it.
std::vector<std::string> delete_unfinished_writes(const std::filesystem::path& pattern,
                                                  const FileKind& kind = {});

/// What came of reading a map file.
struct StoredMap {
  enum class Status {
    loaded,
    missing,
    unreadable,  ///< it fails its check
    refused,     ///< the system does not let it be read
  };

  Status status = Status::missing;
  Map map;             ///< empty unless loaded
  std::string bytes;   ///< the file as it was read, if it was
  std::string reason;  ///< why it was refused, in the system's words
};

/// How a map file opens, even one that is damaged further in.
inline constexpr FileKind map_file_kind{.opening = "MAP1 ", .or_empty = true};

/// One whole map in one file, with a checksum against damage.
[[nodiscard]] FileWrite save_map(const Map& map, const std::filesystem::path& name);
StoredMap load_map(const std::filesystem::path& name);
/// What a map file holding these bytes gives.
StoredMap stored_map(std::string bytes);

/// The bytes of such a file. Decoding is safe on any bytes.
std::string encode_map_file(const Map& map);
std::optional<Map> decode_map_file(std::string_view bytes);
/// The text of a map in a file that fails its check: all that follows its first line.
std::string_view damaged_map_text(std::string_view bytes);
/// The checksum of a map file, for those who guard parts of one as well.
std::uint32_t checksum(std::string_view bytes);

}  // namespace rt
