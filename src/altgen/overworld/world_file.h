#pragma once

#include <cstddef>
#include <span>

#include "altgen/overworld/world.h"
#include "runtime/data/bytes.h"

namespace mv {

// A world file has no header. It holds the cells row by row, each as its terrain code in one byte
// and then its colour as a little-endian 32-bit float.

inline constexpr std::size_t world_cell_bytes = 5;
inline constexpr std::size_t world_file_size = world_cell_bytes * Overworld::side * Overworld::side;

rt::Bytes encode_world(const Overworld& world);
/// Safe on any bytes: none when their number, a terrain code or a colour is wrong.
std::optional<Overworld> decode_world(std::span<const std::uint8_t> bytes);

}  // namespace mv
