#pragma once

#include <filesystem>
#include <string_view>

namespace rt {
struct DateTime;
}

namespace rt::platform {

/// Where the running program lies.
std::filesystem::path program_folder();

/// Writes a temporary file beside `path`, flushes it to the disk and renames it.
bool replace_file(const std::filesystem::path& path, std::string_view contents);

/// Whether a file name fits a pattern with `*` and `?`.
bool name_matches(const std::filesystem::path& pattern, const std::filesystem::path& name);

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
