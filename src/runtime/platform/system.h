#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
struct DateTime;
}

namespace rt::platform {

/// Where the running program lies.
std::filesystem::path program_folder();

/// Opens on the null device each standard stream that the program was started without.
void open_missing_standard_streams();

/// What came of trying to lock a folder.
struct LockAttempt {
  int folder = -1;  ///< the open folder that holds the lock; -1 when it is not held there
  int file = -1;    ///< the open lock file that holds it too; -1 when it does not
  bool held_elsewhere = false;
  std::string failure;  ///< why the folder could not be locked, when it is not held elsewhere
};
/// Takes an advisory lock on a folder without waiting, and on the file `file_name` in it, made if
/// need be, where that is a plain file: something else in its place is left alone. Another holder
/// of either refuses it. The system lets go of it when the handles are closed or the process ends,
/// however it ends. Started programs do not inherit it.
LockAttempt lock_folder(const std::filesystem::path& folder,
                        const std::filesystem::path& file_name);
/// Run by the superuser, gives a file that the program has just made in `folder` to the folder's
/// owner and group. Whether it did.
bool give_to_folder_owner(int file, const std::filesystem::path& folder);
/// Lets go of the lock held by one handle of a `LockAttempt`.
void unlock(int handle);

/// Whether a file name fits a pattern with `*` and `?`.
bool name_matches(const std::filesystem::path& pattern, const std::filesystem::path& name);

/// The same text for every name of one folder, links and all, and different for any other; none
/// where it cannot be looked at. A relative folder is taken from the working directory.
std::optional<std::string> folder_identity(const std::filesystem::path& folder);

DateTime local_time();

/// Has large blocks go back to the system as they are freed. Window-sized surfaces come and go with
/// every floor, and would else leave the heap full of holes.
void return_large_blocks();

/// Discards standard error while it lives: drivers chatter there while they probe for devices.
class QuietStandardError {
 public:
  QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError();

 private:
  int saved_;
};

}  // namespace rt::platform
