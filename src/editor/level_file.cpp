/*
 * Turns a six-layer room into the bytes of a level file and back. Saving encodes the grid first
 * and writes the buffer afterwards; loading reads the whole file, then decodes it. Both directions
 * walk layers and cells in the same order, and with nothing in the file to mark a cell's place, a
 * change to one loop needs the same change in the other. Trouble is reported by throwing
 * `LevelFileError`.
 */
#include "editor/level_file.h"

#include <fmt/core.h>

#include <utility>

#include "core/grids/grid_buffers.h"
#include "core/objects.h"
#include "editor/placeable.h"
#include "runtime/files.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

constexpr std::string_view current_version = "1.0";
constexpr std::string_view no_name = "~";
/// A file that is no level at all can hold a "version" of any length.
constexpr std::size_t longest_version_shown = 32;

template <class Stored>
Stored narrowed(int value, std::string_view what) {
  // The check has to come before the cast, which would wrap without a word: a width of 300 would
  // be stored in a byte as 44.
  if (!std::in_range<Stored>(value)) {
    throw LevelFileError(fmt::format("A level file cannot hold a {} of {}.", what, value));
  }
  return static_cast<Stored>(value);
}

// Codes of 0 or less and unknown numbers are written as "~", so a cell of 0 reads back as -1.
std::string_view stored_name(int code) {
  const rt::ObjectInfo* type = code > 0 ? find_object(object_of(code)) : nullptr;
  return type != nullptr ? type->name : no_name;
}

int code_named(std::string_view name, int layer) {
  const rt::ObjectInfo* type = name == no_name ? nullptr : find_object(name);
  return type != nullptr && can_be_placed(type->id, layer) ? code_of(type->id) : nothing_stored;
}

// Called after a read, not before: a value taken past the end is dropped with the exception.
void check_complete(const rt::ByteReader& reader) {
  if (!reader.ok()) throw LevelFileError("The level file is cut short.");
}

}  // namespace

rt::Bytes grid_array_write_buffer(const GridArray& level, std::uint32_t stamp) {
  // The ground layer speaks for the rest. A layer of another size would put the reader out of
  // step.
  const Region size = level[Layer::ground].bounds();
  rt::ByteWriter writer;
  writer.u32(stamp);
  writer.u8(narrowed<std::uint8_t>(size.width(), "width"));
  writer.u8(narrowed<std::uint8_t>(size.height(), "height"));
  writer.text(current_version);
  for (int layer = 0; layer < Layer::count; ++layer) {
    for (const int code : level[layer].cells()) {
      if (holds_objects(layer)) {
        writer.text(stored_name(code));
      } else {
        writer.u16(narrowed<std::uint16_t>(code, "tile code"));
      }
    }
  }
  // For a room of 10 by 8 cells this adds 159 bytes. `decode_level` stops before them.
  buffer_write_multiple(writer, &rt::ByteWriter::u8, 0, 2 * size.width() * size.height() - 1);
  return writer.bytes();
}

GridArray decode_level(std::span<const std::uint8_t> buffer) {
  rt::ByteReader reader(buffer);
  reader.u32();  // whoever wrote it
  const int width = reader.u8();
  const int height = reader.u8();
  const std::string version = reader.text();
  check_complete(reader);
  // Compared before the size is judged or a cell is read, since what follows the version is known
  // for the current one alone.
  if (version != current_version) return CLEAN_Patches(version);
  if (width == 0 || height == 0) throw LevelFileError("The level file holds no cells.");

  GridArray level = create_array_grid(width, height);
  for (int layer = 0; layer < Layer::count; ++layer) {
    for (int& code : level[layer].cells()) {
      code = holds_objects(layer) ? code_named(reader.text(), layer) : reader.u16();
      check_complete(reader);
    }
  }
  return level;
}

void write_level_file(std::span<const std::uint8_t> buffer, const std::filesystem::path& file) {
  // Never through a link: what one names is the player's own.
  if (const rt::FileWrite written = rt::write_file(file, buffer); !written) {
    throw LevelFileError(
        fmt::format("The level could not be saved to {}: {}.", file.string(), written.reason()));
  }
}

GridArray grid_array_read_buffer(const std::filesystem::path& file) {
  const std::optional<rt::Bytes> buffer = rt::read_bytes(file);
  if (!buffer) throw LevelFileError(fmt::format("The level {} cannot be read.", file.string()));
  return decode_level(*buffer);
}

// The editor reports this and carries on: ending the program would lose the room being drawn.
GridArray CLEAN_Patches(std::string_view version) {
  throw LevelFileError(
      fmt::format("No CLEAN patch available- File's version: {}Current version: {}",
                  version.substr(0, longest_version_shown), current_version));
}

// The buffer must already carry the current version. The read goes through `decode_level`, which
// would send another version back to `CLEAN_Patches`, with the file by then replaced.
GridArray CP_1(std::span<const std::uint8_t> buffer, const std::filesystem::path& file) {
  write_level_file(buffer, file);
  return grid_array_read_buffer(file);
}

}  // namespace mv
