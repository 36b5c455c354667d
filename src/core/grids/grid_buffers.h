#pragma once

#include <cstdint>
#include <span>

#include "core/basics.h"
#include "runtime/data/bytes.h"

namespace mv {

// The type of a stored value is named by the routine that reads or writes it:
// `grid_to_buffer(grid, &rt::ByteWriter::u8)`. Grids are stored row by row.

/// False when the buffer is too short.
template <class T, class Stored>
bool buffer_to_grid(std::span<const std::uint8_t> buffer, Grid<T>& grid,
                    Stored (rt::ByteReader::*read)()) {
  rt::ByteReader reader(buffer);
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) grid(x, y) = static_cast<T>((reader.*read)());
  }
  return reader.ok();
}

template <class T, class Stored>
rt::Bytes grid_to_buffer(const Grid<T>& grid, void (rt::ByteWriter::*write)(Stored)) {
  rt::ByteWriter writer;
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) (writer.*write)(static_cast<Stored>(grid(x, y)));
  }
  return writer.bytes();
}

template <class Stored>
void buffer_write_multiple(rt::ByteWriter& writer, void (rt::ByteWriter::*write)(Stored),
                           std::type_identity_t<Stored> value, int count) {
  for (int i = 0; i < count; ++i) (writer.*write)(value);
}

}  // namespace mv
