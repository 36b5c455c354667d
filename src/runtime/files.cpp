/*
 * Resolves the game's file names and carries out its reads, writes, listings and deletions.
 * Whole-file reads, replacements and write checks first ask the current save set: a name it holds
 * goes to the set's places, any other through `storage_path` to the platform layer. Existence
 * tests, new files, renames, deletions and listings go to the resolved path directly.
 */
#include "runtime/files.h"

#include <algorithm>
#include <system_error>

#include "runtime/host/host.h"
#include "runtime/platform/file_writes.h"
#include "runtime/platform/system.h"
#include "runtime/runtime.h"
#include "runtime/save_set.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

/// The names, without their folder and sorted, of what fits the pattern and the test.
template <typename Fits>
std::vector<std::string> names_in(const fs::path& pattern, Fits fits) {
  const fs::path whole = "." / storage_path(pattern);
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives the end iterator, hence an empty list, and an error while
  // advancing ends the walk with the names found so far.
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

/// The current save set, where it holds the file of that name.
platform::SavePlaces* set_of(const fs::path& name) {
  // The set is asked with the name as the caller gave it, before `storage_path`; null sends the
  // caller on to the platform.
  SaveSet* set = SaveSet::current();
  return set != nullptr && set->holds(name.native()) ? &set->places() : nullptr;
}

/// Whether a name is one of the names of the form, where `#` stands for a number as the game
/// writes one, from 1 to `most` (with none, any).
bool is_one_of(std::string_view name, std::string_view names, int most) {
  const std::size_t number = names.find('#');
  if (number == std::string_view::npos) return name == names;
  const std::string_view before = names.substr(0, number), after = names.substr(number + 1);
  // The size test leaves at least one character for the number and keeps the two ends from
  // overlapping: for "sav_#.png", "sav_.png" is turned down and "sav_12.png" leaves "12".
  if (!name.starts_with(before) || !name.ends_with(after) ||
      name.size() <= before.size() + after.size()) {
    return false;
  }
  const std::string_view digits =
      name.substr(before.size(), name.size() - before.size() - after.size());
  // A leading zero is refused, so neither "0" nor "07" passes. Nine digits at most keep the value
  // to 999,999,999, which fits an `int`, so `std::stoi` cannot throw.
  if (digits.front() == '0' || digits.size() > 9 ||
      !std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; })) {
    return false;
  }
  return most == 0 || std::stoi(std::string(digits)) <= most;
}

}  // namespace

fs::path storage_path(const fs::path& name) {
  // Joining an absolute name to the folder gives the absolute name itself, so such names pass
  // through unchanged.
  return Runtime::exists() ? host().storage_folder() / name : name;
}

bool file_exists(const fs::path& name) {
  // A name that cannot be examined counts as there, so that nobody takes it for free.
  std::error_code error;
  // The link itself is examined, so one that points to nothing still counts.
  return fs::symlink_status(storage_path(name), error).type() != fs::file_type::not_found;
}

std::optional<std::string> read_file(const fs::path& name, std::size_t limit) {
  FileRead read = read_file_or_reason(name, limit);
  if (read.status != FileRead::Status::read) return std::nullopt;
  return std::move(read.bytes);
}

FileRead read_file_or_reason(const fs::path& name, std::size_t limit) {
  if (platform::SavePlaces* set = set_of(name)) return set->read(name.native(), limit);
  return platform::read_file(storage_path(name), limit);
}

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& name, std::size_t limit) {
  const std::optional<std::string> contents = read_file(name, limit);
  if (!contents) return std::nullopt;
  return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

namespace {

FileWrite replace(const fs::path& name, std::string_view contents,
                  const platform::Replacing& replacing) {
  if (platform::SavePlaces* set = set_of(name)) {
    return set->replace(name.native(), contents, replacing);
  }
  return platform::replace_file(storage_path(name), contents, replacing);
}

}  // namespace

FileWrite write_file(const fs::path& name, std::string_view contents) {
  return replace(name, contents, {});
}

FileWrite write_file(const fs::path& name, std::span<const std::uint8_t> contents) {
  return write_file(
      name, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

FileWrite replace_read_file(const fs::path& name, std::string_view contents,
                            const std::optional<FileVersion>& read) {
  return replace(name, contents, {.only_read = true, .read = read});
}

FileWrite check_write(const fs::path& name) {
  if (platform::SavePlaces* set = set_of(name)) return set->check(name.native());
  return platform::check_replacement(storage_path(name));
}

FileWrite write_new_file(const fs::path& name, std::string_view contents, const fs::path& like) {
  return platform::write_new_file(storage_path(name), contents, storage_path(like));
}

FileWrite rename_file(const fs::path& from, const fs::path& to) {
  return platform::rename_new(storage_path(from), storage_path(to));
}

bool delete_file(const fs::path& name) {
  std::error_code error;
  // False both when nothing had the name and when the removal failed. A symbolic link is itself
  // removed, not what it names.
  return fs::remove(storage_path(name), error);
}

std::vector<std::string> find_files(const fs::path& pattern) {
  return names_in(pattern, [](const fs::directory_entry& entry, std::error_code& error) {
    return entry.is_regular_file(error);
  });
}

std::vector<std::string> delete_unfinished_writes(std::string_view names, int most) {
  const fs::path in = fs::path(names).parent_path();
  const std::string form = fs::path(names).filename();
  std::vector<std::string> deleted;
  for (const std::string& name : platform::delete_abandoned(
           storage_path(in),
           [&form, most](std::string_view written) { return is_one_of(written, form, most); })) {
    // The paths keep the folder as `names` gave it, not resolved against the storage folder.
    deleted.push_back(in / name);
  }
  return deleted;
}

}  // namespace rt
