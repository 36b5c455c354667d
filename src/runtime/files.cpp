#include "runtime/files.h"

#include <algorithm>
#include <fstream>

#include "runtime/host/host.h"
#include "runtime/platform/system.h"
#include "runtime/runtime.h"

namespace rt {

namespace fs = std::filesystem;

fs::path storage_path(const fs::path& name) {
  return Runtime::exists() ? host().storage_folder() / name : name;
}

bool file_exists(const fs::path& name) {
  // A name that cannot be examined counts as there, so that nobody takes it for free.
  std::error_code error;
  return fs::symlink_status(storage_path(name), error).type() != fs::file_type::not_found;
}

std::optional<std::string> read_file(const fs::path& name, std::size_t limit) {
  const fs::path path = storage_path(name);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > limit) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& name, std::size_t limit) {
  const std::optional<std::string> contents = read_file(name, limit);
  if (!contents) return std::nullopt;
  return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

bool write_file(const fs::path& name, std::string_view contents) {
  return platform::replace_file(storage_path(name), contents);
}

bool write_file(const fs::path& name, std::span<const std::uint8_t> contents) {
  return write_file(name, std::string(contents.begin(), contents.end()));
}

bool rename_file(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(storage_path(from), storage_path(to), error);
  return !error;
}

bool delete_file(const fs::path& name) {
  std::error_code error;
  return fs::remove(storage_path(name), error);
}

std::vector<std::string> find_files(const fs::path& pattern) {
  const fs::path whole = "." / storage_path(pattern);
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(whole.parent_path(), error); entry != fs::directory_iterator{};
       entry.increment(error)) {
    const fs::path name = entry->path().filename();
    if (platform::name_matches(whole.filename(), name) && entry->is_regular_file(error)) {
      names.push_back(name.string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace rt
