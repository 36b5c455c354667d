#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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

/// Which file was read, and as it was then: a write that may replace only that file tells by this
/// whether it is still there unchanged.
struct FileVersion {
  std::uint64_t device = 0, node = 0;
  std::int64_t size = 0;
  std::int64_t modified_seconds = 0, modified_nanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
};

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
  std::string bytes;                   ///< what was read
  std::string reason;                  ///< why it was refused, in the system's words
  std::optional<FileVersion> version;  ///< of the file read; none where none was
};
FileRead read_file_or_reason(const std::filesystem::path& name, std::size_t limit = largest_file);

/// How the game knows a file of its own from the bytes it opens with. A write goes through a
/// symbolic link only for the files of the save set (see `SaveSet`), and only to the game's own
/// file: one of the link's own name, already there, that opens as its kind says, beside the save.
/// Whatever else a link names may be the player's own. A kind that says nothing follows no link.
struct FileKind {
  std::size_t opening_size = 0;  ///< how many bytes tell; none: no link is ever followed
  /// Whether a file that opens with these bytes, as many of them as it holds, is one of the kind.
  std::function<bool(std::string_view opening)> opens_as;

  bool follows_links() const { return opening_size > 0 && opens_as; }
};

/// What came of writing a file, or what would.
struct FileWrite {
  enum class Status {
    written,
    failed,   ///< the system refused; `error` says why
    unfit,    ///< what is there, or what its links name, is no file of the kind, and is left alone
    changed,  ///< the file is no longer the one that was read, and is left as it is
    too_large,  ///< larger than any file the game reads back; nothing was written
  };

  Status status = Status::written;
  std::error_code error;
  std::string in_the_way;     ///< when unfit, what is there: "a named pipe", "a link to a folder"
  bool through_link = false;  ///< the name is a symbolic link
  /// The file that was, or would be, written: where the name's links end. Empty when unknown.
  std::filesystem::path place;

  explicit operator bool() const { return status == Status::written; }
  /// Why it was not written, in the system's words or in ours.
  std::string reason() const {
    if (status == Status::changed) return "changed by another program meanwhile";
    if (status == Status::too_large) return "larger than the game reads back";
    return status == Status::unfit ? in_the_way : error.message();
  }
};

/// All or nothing: after a failure or a power cut, the file is as it was before. The files of the
/// save set are written where the set found them at start, through their links; no other link is
/// followed. The file keeps its mode, and its owner and group where the system lets it. Nothing but
/// a regular file, or nothing at all, is ever written over, no file that came into its place
/// meanwhile is lost, and nothing is waited for.
[[nodiscard]] FileWrite write_file(const std::filesystem::path& name, std::string_view contents);
[[nodiscard]] FileWrite write_file(const std::filesystem::path& name,
                                   std::span<const std::uint8_t> contents);
/// The same, where the file to be replaced must be the one read as `read`, still as it was; with
/// none, nothing may be there. Else nothing is written, and the write says it `changed`.
[[nodiscard]] FileWrite replace_read_file(const std::filesystem::path& name,
                                          std::string_view contents,
                                          const std::optional<FileVersion>& read);
/// What `write_file` would find in its way. Writes nothing.
FileWrite check_write(const std::filesystem::path& name);
/// Writes a file where nothing has the name, not even a link, with the mode of the file `like`.
[[nodiscard]] FileWrite write_new_file(const std::filesystem::path& name, std::string_view contents,
                                       const std::filesystem::path& like);

/// Never replaces a file named `to`: that fails, as a file already there.
[[nodiscard]] FileWrite rename_file(const std::filesystem::path& from,
                                    const std::filesystem::path& to);
bool delete_file(const std::filesystem::path& name);

/// The names, without their folder and sorted, of the files that match: "rooms/*.dat". Only the
/// last part of the pattern may hold `*` and `?`.
std::vector<std::string> find_files(const std::filesystem::path& pattern);

/// Deletes the temporary files that writes to the files of that name left in their folder when
/// they were cut short, and gives their paths. In `names`, `#` stands for a number from 1 to
/// `most`: "sav_#.png". A temporary file that a living writer holds, or whose name gives the number
/// of a process that lives, is left to it, and nothing else is touched, whatever its name.
std::vector<std::string> delete_unfinished_writes(std::string_view names, int most = 0);

/// What came of reading a map file.
struct StoredMap {
  enum class Status {
    loaded,
    missing,
    unreadable,  ///< it fails its check
    refused,     ///< the system does not let it be read
  };

  Status status = Status::missing;
  Map map;                             ///< empty unless loaded
  std::string bytes;                   ///< the file as it was read, if it was
  std::string reason;                  ///< why it was refused, in the system's words
  std::optional<FileVersion> version;  ///< of the file read; none where none was
};

/// Whether bytes open as a map file does, heading and all, even one that is damaged further in.
bool opens_as_map_file(std::string_view opening);
/// A map file, as the saves are: its heading line, then the start of a map's text.
inline const FileKind map_file_kind{.opening_size = 32, .opens_as = opens_as_map_file};

/// One whole map in one file, with a checksum against damage.
[[nodiscard]] FileWrite save_map(const Map& map, const std::filesystem::path& name);
/// The same, over only the file read as `read` (see `replace_read_file`).
[[nodiscard]] FileWrite save_map(const Map& map, const std::filesystem::path& name,
                                 const std::optional<FileVersion>& read);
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
