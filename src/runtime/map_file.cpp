// A map file is one line, "MAP1" and the CRC-32 of the rest in hexadecimal, then the map's text.

#include <fmt/core.h>
#include <zlib.h>

#include "runtime/data/text_form.h"
#include "runtime/files.h"

namespace rt {
namespace {

std::string heading_for(std::string_view text) {
  const auto* bytes = reinterpret_cast<const Bytef*>(text.data());
  return fmt::format("MAP1 {:08x}\n", crc32_z(0, bytes, text.size()));
}

}  // namespace

std::string encode_map_file(const Map& map) {
  const std::string text = to_text(map);
  return heading_for(text) + text;
}

std::optional<Map> decode_map_file(std::string_view bytes) {
  const std::size_t line_end = bytes.find('\n');
  if (line_end == std::string_view::npos) return std::nullopt;
  const std::string_view text = bytes.substr(line_end + 1);
  return bytes.starts_with(heading_for(text)) ? map_from_text(text) : std::nullopt;
}

bool save_map(const Map& map, const std::filesystem::path& name) {
  const std::string bytes = encode_map_file(map);
  return bytes.size() <= largest_file && write_file(name, bytes);
}

StoredMap load_map(const std::filesystem::path& name) {
  if (!file_exists(name)) return {.status = StoredMap::Status::missing};
  std::optional<Map> map = decode_map_file(read_file(name).value_or(""));
  if (!map) return {.status = StoredMap::Status::unreadable};
  return {.status = StoredMap::Status::loaded, .map = std::move(*map)};
}

}  // namespace rt
