#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using Bytes = std::vector<std::uint8_t>;

/// Appends little-endian values to a buffer.
class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(value); }
  void u16(std::uint16_t value) { put(value, sizeof value); }
  void u32(std::uint32_t value) { put(value, sizeof value); }
  void s8(std::int8_t value) { u8(static_cast<std::uint8_t>(value)); }
  void s16(std::int16_t value) { u16(static_cast<std::uint16_t>(value)); }
  void s32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
  void f32(float value);
  void f64(double value);
  /// Its bytes, then a zero byte.
  void text(std::string_view value);

  const Bytes& bytes() const { return bytes_; }

 private:
  void put(std::uint64_t value, std::size_t size);

  Bytes bytes_;
};

/// Reads little-endian values from bytes that outlive it. A read past the end gives 0 or an empty
/// text and turns `ok()` false for good, so a whole record can be read and then checked once.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
  std::int8_t s8() { return static_cast<std::int8_t>(u8()); }
  std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t s32() { return static_cast<std::int32_t>(u32()); }
  float f32();
  double f64();
  /// Up to and over the next zero byte.
  std::string text();

  bool ok() const { return ok_; }
  std::size_t remaining() const { return rest_.size(); }

 private:
  std::uint64_t take(std::size_t size);
  void fail();

  std::span<const std::uint8_t> rest_;
  bool ok_ = true;
};

}  // namespace rt
