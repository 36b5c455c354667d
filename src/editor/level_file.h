#pragma once

// A level file holds one hand-made room. Little-endian and unaligned:
//
//     u32 writer stamp, u8 width, u8 height, "1.0\0"
//     layers 0 to 3, column by column: a u16 tile code for each cell
//     layers 4 and 5, likewise: an object's name or "~", ended by a zero byte
//     2 * width * height - 1 zero bytes, which readers ignore
//
// Objects go by name, so that a file outlives their renumbering.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/grids/level_grid.h"
#include "runtime/data/bytes.h"

namespace mv {

inline constexpr std::string_view level_extension = ".CLEAN";
/// Marks a file as the editor's.
inline constexpr std::uint32_t writer_stamp = 0x4c52564d;  // "MVRL"
/// What an empty cell of the creature and object layers reads back as.
inline constexpr int nothing_stored = -1;

/// A level cannot be read or written. The text is fit to show.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Six empty layers.
inline GridArray create_array_grid(int width, int height) {
  return grid_array_create(width, height, Layer::count);
}

constexpr bool holds_objects(int layer) { return layer >= Layer::creature; }

// All of these throw `LevelFileError`.

rt::Bytes grid_array_write_buffer(const GridArray& level, std::uint32_t stamp);
/// Safe on any bytes. An object that is unknown, or cannot be placed, reads as `nothing_stored`.
GridArray decode_level(std::span<const std::uint8_t> buffer);

/// All or nothing.
void write_level_file(std::span<const std::uint8_t> buffer, const std::filesystem::path& file);
GridArray grid_array_read_buffer(const std::filesystem::path& file);

/// Where files of other versions are brought up to date. So far no version has a patch.
GridArray CLEAN_Patches(std::string_view version);
/// The last step of a patch: stores the converted buffer over the file and reads that back.
GridArray CP_1(std::span<const std::uint8_t> buffer, const std::filesystem::path& file);

}  // namespace mv
