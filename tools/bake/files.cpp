/*
 * Reads, writes, finds and mirrors files for the bake steps, with failures thrown as exceptions.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

void write_file(const fs::path& file, std::string_view content) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << content;
  // Closing flushes what is still buffered, so an error that shows only then, such as a full disk,
  // is caught by the test below. A stream that never opened fails there too.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void write_file_if_changed(const fs::path& file, std::string_view content) {
  // The order matters: `read_file` throws for a missing file, so existence is tested first.
  if (!fs::exists(file) || read_file(file) != content) write_file(file, content);
}

std::vector<fs::path> find_files(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting keeps the result the same between runs.
  std::ranges::sort(files);
  return files;
}

void mirror_folder(const fs::path& from, const fs::path& to) {
  // Without this, files since removed from `from` would linger, and the copy would fail on those
  // already there.
  fs::remove_all(to);
  fs::create_directories(to);
  if (fs::is_directory(from)) fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace bake
