#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// These throw when they fail.
std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, std::string_view content);

/// Leaves an equal file untouched, so that what depends on it is not rebuilt.
void write_file_if_changed(const std::filesystem::path& file, std::string_view content);

/// Every file below `folder` with that extension, sorted; none if there is no such folder.
std::vector<std::filesystem::path> find_files(const std::filesystem::path& folder,
                                              std::string_view extension);

/// Makes `to` an exact copy of the folder `from`, or an empty folder if there is none.
void mirror_folder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace bake
