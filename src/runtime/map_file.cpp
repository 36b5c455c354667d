// A map file is one line, "MAP1" and the CRC-32 of the rest in hexadecimal, then the map's text.

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>

#include "runtime/data/text_form.h"
#include "runtime/files.h"

namespace rt {
namespace {

// Eight lower-case digits, padded with zeros; `decode_map_file` and `opens_as_map_file` both
// depend on this exact form.
std::string heading_for(std::string_view text) {
  return fmt::format("MAP1 {:08x}\n", checksum(text));
}

}  // namespace

std::uint32_t checksum(std::string_view bytes) {
  // `crc32_z` takes its length as a `size_t`, so a long text is not cut to 32 bits.
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string encode_map_file(const Map& map) {
  const std::string text = to_text(map);
  return heading_for(text) + text;
}

std::optional<Map> decode_map_file(std::string_view bytes) {
  const std::size_t line_end = bytes.find('\n');
  if (line_end == std::string_view::npos) return std::nullopt;
  const std::string_view text = bytes.substr(line_end + 1);
  // The heading is rebuilt from the text and compared whole, newline included, rather than parsed.
  // Upper-case digits or a carriage return before the newline therefore fail just as a wrong
  // checksum does.
  return bytes.starts_with(heading_for(text)) ? map_from_text(text) : std::nullopt;
}

// Judges a file by its first bytes alone, without the checksum. For "MAP1 0a1b2c3d\nM12,", the
// mark is removed, the eight digits and "\nM" match, and "12" is followed by its comma. An opening
// that stops before the comma is rejected.
bool opens_as_map_file(std::string_view opening) {
  constexpr std::string_view mark = "MAP1 ";
  constexpr std::size_t digits = 8;
  const auto is_hex = [](char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
  };
  const auto is_digit = [](char letter) { return letter >= '0' && letter <= '9'; };
  if (!opening.starts_with(mark)) return false;
  opening.remove_prefix(mark.size());
  // The length test comes first because `all_of` would otherwise run past the end of a short
  // opening.
  if (opening.size() < digits + 2 ||
      !std::all_of(opening.begin(), opening.begin() + digits, is_hex) ||
      opening.substr(digits, 2) != "\nM") {
    return false;
  }
  // The number of entries, then the comma that ends it.
  opening.remove_prefix(digits + 2);
  const std::size_t count =
      std::find_if_not(opening.begin(), opening.end(), is_digit) - opening.begin();
  return count > 0 && count < opening.size() && opening[count] == ',';
}

// Returns what follows the first line with no look at the heading, or nothing if there is no
// newline. The result points into `bytes`, which must outlive it.
std::string_view damaged_map_text(std::string_view bytes) {
  const std::size_t line_end = bytes.find('\n');
  return line_end == std::string_view::npos ? std::string_view() : bytes.substr(line_end + 1);
}

namespace {

template <typename Write>
FileWrite save_map_with(const Map& map, Write write) {
  // The limit applies to the whole file, heading included, and is tested before `write` is called,
  // so a map that is too large leaves the disk untouched.
  const std::string bytes = encode_map_file(map);
  // The game's own bound, not the system's: no file size limit that the player could raise.
  if (bytes.size() > largest_file) return {.status = FileWrite::Status::too_large};
  return write(bytes);
}

}  // namespace

FileWrite save_map(const Map& map, const std::filesystem::path& name) {
  return save_map_with(map, [&name](const std::string& bytes) { return write_file(name, bytes); });
}

// Differs from the other overload only in the writer: `read` is passed to `replace_read_file`
// along with the encoded bytes.
FileWrite save_map(const Map& map, const std::filesystem::path& name,
                   const std::optional<FileVersion>& read) {
  return save_map_with(
      map, [&](const std::string& bytes) { return replace_read_file(name, bytes, read); });
}

StoredMap stored_map(std::string bytes) {
  std::optional<Map> map = decode_map_file(bytes);
  // The bytes are kept even when decoding fails, and are moved only now because decoding reads
  // them through a view.
  if (!map) return {.status = StoredMap::Status::unreadable, .bytes = std::move(bytes)};
  return {.status = StoredMap::Status::loaded, .map = std::move(*map), .bytes = std::move(bytes)};
}

StoredMap load_map(const std::filesystem::path& name) {
  FileRead file = read_file_or_reason(name);
  switch (file.status) {
    case FileRead::Status::read: {
      StoredMap stored = stored_map(std::move(file.bytes));
      // `stored_map` sees bytes alone, so the version from the read has to be added here, for an
      // unreadable map as well.
      stored.version = file.version;
      return stored;
    }
    case FileRead::Status::missing: return {.status = StoredMap::Status::missing};
    // Shares its status with a map that fails to decode, but carries no bytes or version from the
    // read.
    case FileRead::Status::unfit: return {.status = StoredMap::Status::unreadable};
    case FileRead::Status::refused:
      return {.status = StoredMap::Status::refused, .reason = std::move(file.reason)};
  }
  return {};
}

}  // namespace rt
