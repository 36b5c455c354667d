/*
 * Packs 16-bit samples into the bytes of a WAV file, building each nested block as a string first
 * so that its length can go in front of it.
 */
#include "runtime/audio/recording.h"

namespace rt {
namespace {

template <class Whole>
void append(std::string& bytes, Whole value) {
  // Shifting puts the low byte first whatever the machine's own byte order: 44100, or 0xAC44,
  // becomes 44 AC.
  for (std::size_t byte = 0; byte < sizeof value; ++byte) {
    bytes += static_cast<char>(value >> byte * 8 & 0xff);
  }
}

std::string chunk(std::string_view tag, const std::string& body) {
  std::string bytes(tag);
  append(bytes, static_cast<std::uint32_t>(body.size()));
  return bytes + body;
}

}  // namespace

std::string encode_wav(const Recording& recording) {
  constexpr int plain_samples = 1;
  constexpr int bits_a_sample = 16;
  constexpr int bytes_a_moment = Recording::channels * bits_a_sample / 8;

  std::string format;
  append<std::uint16_t>(format, plain_samples);
  append<std::uint16_t>(format, Recording::channels);
  append<std::uint32_t>(format, Recording::sample_rate);
  // Bytes a second: 4 bytes a moment * 44100 = 176400.
  append<std::uint32_t>(format, Recording::sample_rate * bytes_a_moment);
  append<std::uint16_t>(format, bytes_a_moment);
  append<std::uint16_t>(format, bits_a_sample);

  std::string data;
  // A negative sample wraps to its two's complement pattern, so -2 is stored as FE FF.
  for (const std::int16_t sample : recording.samples) append<std::uint16_t>(data, sample);
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace rt
