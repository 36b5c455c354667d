#include "runtime/files.h"

#include <algorithm>
#include <system_error>

#include "runtime/folder_lock.h"
#include "runtime/host/host.h"
#include "runtime/platform/file_writes.h"
#include "runtime/platform/system.h"
#include "runtime/runtime.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

/// The names, without their folder and sorted, of what fits the pattern and the test.
template <typename Fits>
std::vector<std::string> names_in(const fs::path& pattern, Fits fits) {
  const fs::path whole = "." / storage_path(pattern);
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(whole.parent_path(), error); entry != fs::directory_iterator{};
       entry.increment(error)) {
    const fs::path name = entry->path().filename();
    if (platform::name_matches(whole.filename(), name) && fits(*entry, error)) {
      names.push_back(name.string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

platform::LinkedFolders* linked_folders() {
  FolderClaim* claim = FolderClaim::current();
  return claim != nullptr ? &claim->linked() : nullptr;
}

/// Whether a name is one of the names of the form, where `#` stands for a number as the game
/// writes one: "0", or digits that begin with any other.
bool is_one_of(std::string_view name, std::string_view names) {
  const std::size_t number = names.find('#');
  if (number == std::string_view::npos) return name == names;
  const std::string_view before = names.substr(0, number), after = names.substr(number + 1);
  if (!name.starts_with(before) || !name.ends_with(after) ||
      name.size() <= before.size() + after.size()) {
    return false;
  }
  const std::string_view digits =
      name.substr(before.size(), name.size() - before.size() - after.size());
  return (digits.size() == 1 || digits.front() != '0') &&
         std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; });
}

}  // namespace

fs::path storage_path(const fs::path& name) {
  return Runtime::exists() ? host().storage_folder() / name : name;
}

bool file_exists(const fs::path& name) {
  // A name that cannot be examined counts as there, so that nobody takes it for free.
  std::error_code error;
  return fs::symlink_status(storage_path(name), error).type() != fs::file_type::not_found;
}

std::optional<std::string> read_file(const fs::path& name, std::size_t limit) {
  FileRead read = read_file_or_reason(name, limit);
  if (read.status != FileRead::Status::read) return std::nullopt;
  return std::move(read.bytes);
}

FileRead read_file_or_reason(const fs::path& name, std::size_t limit) {
  return platform::read_file(storage_path(name), limit);
}

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& name, std::size_t limit) {
  const std::optional<std::string> contents = read_file(name, limit);
  if (!contents) return std::nullopt;
  return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

FileWrite write_file(const fs::path& name, std::string_view contents, const FileKind& kind) {
  return platform::replace_file(storage_path(name), contents, kind, linked_folders());
}

FileWrite write_file(const fs::path& name, std::span<const std::uint8_t> contents,
                     const FileKind& kind) {
  return write_file(
      name, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()),
      kind);
}

FileWrite check_write(const fs::path& name, const FileKind& kind) {
  return platform::check_replacement(storage_path(name), kind, linked_folders());
}

FileWrite write_new_file(const fs::path& name, std::string_view contents, const fs::path& like) {
  return platform::write_new_file(storage_path(name), contents, storage_path(like));
}

FileWrite rename_file(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(storage_path(from), storage_path(to), error);
  if (error) return {.status = FileWrite::Status::failed, .error = error};
  return {};
}

bool delete_file(const fs::path& name) {
  std::error_code error;
  return fs::remove(storage_path(name), error);
}

std::vector<std::string> find_files(const fs::path& pattern) {
  return names_in(pattern, [](const fs::directory_entry& entry, std::error_code& error) {
    return entry.is_regular_file(error);
  });
}

std::vector<std::string> delete_unfinished_writes(std::string_view names, const FileKind& kind) {
  const fs::path in = fs::path(names).parent_path();
  const std::string form = fs::path(names).filename();
  std::vector<std::string> deleted;
  const auto add = [&deleted](const fs::path& folder, const std::vector<std::string>& found) {
    for (const std::string& name : found) deleted.push_back(folder / name);
  };
  add(in, platform::delete_abandoned(storage_path(in), [&form](std::string_view written) {
        return is_one_of(written, form);
      }));
  if (!kind.follows_links()) return deleted;
  const auto is_link = [](const fs::directory_entry& entry, std::error_code& error) {
    return entry.is_symlink(error);
  };
  for (const std::string& name : names_in(in / "*", is_link)) {
    if (!is_one_of(name, form)) continue;
    // Where the write would go through it, the game holds that folder: nobody else writes there.
    const FileWrite check = check_write(in / name, kind);
    if (!check) continue;
    const std::string written = check.place.filename();
    add(check.place.parent_path(),
        platform::delete_abandoned(check.place.parent_path(),
                                   [&written](std::string_view of) { return of == written; }));
  }
  return deleted;
}

}  // namespace rt
