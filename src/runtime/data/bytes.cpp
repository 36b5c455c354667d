/*
 * Turns numbers and texts into little-endian bytes and back; floating-point values travel as their
 * bit patterns.
 */
#include "runtime/data/bytes.h"

#include <algorithm>
#include <bit>

namespace rt {

void ByteWriter::f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::f64(double value) { put(std::bit_cast<std::uint64_t>(value), sizeof value); }

void ByteWriter::text(std::string_view value) {
  bytes_.insert(bytes_.end(), value.begin(), value.end());
  // This zero is the only end mark, so a text with a zero byte inside reads back only up to that
  // byte.
  u8(0);
}

void ByteWriter::put(std::uint64_t value, std::size_t size) {
  // Lowest byte first: 0x1234 in two bytes is written as 0x34, 0x12.
  for (std::size_t byte = 0; byte < size; ++byte) u8(static_cast<std::uint8_t>(value >> 8 * byte));
}

float ByteReader::f32() { return std::bit_cast<float>(u32()); }

double ByteReader::f64() { return std::bit_cast<double>(take(sizeof(double))); }

std::string ByteReader::text() {
  const auto end = std::ranges::find(rest_, 0);
  if (end == rest_.end()) {
    fail();
    return {};
  }
  std::string value(rest_.begin(), end);
  // The extra one steps over the zero byte, which is not part of the value.
  rest_ = rest_.subspan(value.size() + 1);
  return value;
}

std::uint64_t ByteReader::take(std::size_t size) {
  if (size > rest_.size()) {
    fail();
    return 0;
  }
  std::uint64_t value = 0;
  for (std::size_t byte = 0; byte < size; ++byte) value |= std::uint64_t{rest_[byte]} << 8 * byte;
  rest_ = rest_.subspan(size);
  return value;
}

void ByteReader::fail() {
  ok_ = false;
  // With nothing left, every later read of a number or text fails too.
  rest_ = {};
}

}  // namespace rt
