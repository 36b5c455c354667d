#pragma once

// The temporary files that writes are made in: their names, which tell that they are ours, their
// making and locking, and the clean-up of those that writes cut short left. Not for use outside
// the file writes.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/file_writes_folder.h"

namespace rt::platform::writes {

// "GAMESAVE.dat.morvane-4711-1.tmp": the file, this program's number, and the write's own.
constexpr std::string_view temporary_mark = ".morvane-";
constexpr std::string_view temporary_ending = ".tmp";
// "GAMESAVE.dat.morvane-4711-1.kept": another's file that a write had to leave under its
// temporary name.
constexpr std::string_view kept_ending = ".kept";

/// Whose a file is to be.
struct Owner {
  uid_t user;
  gid_t group;
};

/// The temporary file being written, locked, and its name in the folder.
struct Temporary {
  std::string name;
  Descriptor file{};
};

void delete_temporary(const Folder& folder, Temporary& temporary);
/// Makes the temporary file and locks it, so that no clean-up at another start takes it for one
/// left by a write that was cut short. One that found it in between may delete it: then another is
/// made. With a mode and an owner, those.
std::optional<Temporary> make_temporary(const Folder& folder, std::string_view name,
                                        std::optional<mode_t> mode, std::optional<Owner> owner);

/// Deletes the temporary files in the folder of writes to the files whose names pass `written`,
/// where no writer still holds them and no living process has the number they bear; gives their
/// names.
std::vector<std::string> delete_abandoned_in(
    const Folder& folder, const std::function<bool(std::string_view file_name)>& written);

}  // namespace rt::platform::writes
