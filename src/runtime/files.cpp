#include "runtime/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include "runtime/host/host.h"
#include "runtime/platform/file_writes.h"
#include "runtime/platform/system.h"
#include "runtime/runtime.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

std::string last_error() { return std::generic_category().message(errno); }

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

/// Deletes what writes to `written` in `folder` left, and adds their paths.
void delete_left_beside(const fs::path& folder, const fs::path& written,
                        std::vector<std::string>& deleted) {
  for (const std::string& name : find_files(folder / (written.string() + ".*"))) {
    const fs::path path = folder / name;
    if (platform::is_temporary_name(written, name) &&
        platform::delete_abandoned(storage_path(path))) {
      deleted.push_back(path.string());
    }
  }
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
  const fs::path path = storage_path(name);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > limit) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

FileRead read_file_or_reason(const fs::path& name, std::size_t limit) {
  const fs::path path = storage_path(name);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return {.status = FileRead::Status::missing};
  if (error) return {.status = FileRead::Status::refused, .reason = error.message()};
  if (status.type() != fs::file_type::regular) return {.status = FileRead::Status::unfit};

  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return {.status = FileRead::Status::refused, .reason = last_error()};
  FileRead read{.status = FileRead::Status::read};
  constexpr std::size_t chunk = std::size_t{1} << 16;
  for (std::size_t got = chunk; got == chunk;) {
    const std::size_t before = read.bytes.size();
    if (before > limit) return {.status = FileRead::Status::unfit};
    read.bytes.resize(before + chunk);
    got = std::fread(read.bytes.data() + before, 1, chunk, file.get());
    read.bytes.resize(before + got);
  }
  if (std::ferror(file.get())) return {.status = FileRead::Status::refused, .reason = last_error()};
  if (read.bytes.size() > limit) return {.status = FileRead::Status::unfit};
  return read;
}

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& name, std::size_t limit) {
  const std::optional<std::string> contents = read_file(name, limit);
  if (!contents) return std::nullopt;
  return std::vector<std::uint8_t>(contents->begin(), contents->end());
}

FileWrite write_file(const fs::path& name, std::string_view contents, const FileKind& kind) {
  return platform::replace_file(storage_path(name), contents, kind);
}

FileWrite write_file(const fs::path& name, std::span<const std::uint8_t> contents,
                     const FileKind& kind) {
  return write_file(
      name, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()),
      kind);
}

FileWrite check_write(const fs::path& name, const FileKind& kind) {
  return platform::check_replacement(storage_path(name), kind);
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

std::vector<std::string> delete_unfinished_writes(const fs::path& pattern, const FileKind& kind) {
  std::vector<std::string> deleted;
  delete_left_beside(pattern.parent_path(), pattern.filename(), deleted);
  const auto is_link = [](const fs::directory_entry& entry, std::error_code& error) {
    return entry.is_symlink(error);
  };
  for (const std::string& name : names_in(pattern, is_link)) {
    const fs::path link = pattern.parent_path() / name;
    if (!check_write(link, kind)) continue;
    const std::optional<fs::path> end = platform::link_end(storage_path(link));
    if (!end) continue;
    std::error_code unknown;
    const fs::path target = fs::absolute(*end, unknown);
    delete_left_beside(target.parent_path(), platform::exact_pattern(target.filename().native()),
                       deleted);
  }
  return deleted;
}

}  // namespace rt
