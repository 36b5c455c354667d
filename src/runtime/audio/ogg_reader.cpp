/*
 * Wraps the stb_vorbis decoder and hands out 16-bit samples from wherever the last read ended; a
 * file that does not open leaves the decoder null.
 */
#include "runtime/audio/ogg_reader.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rt {

OggReader::OggReader(const std::filesystem::path& file)
    : decoder_(stb_vorbis_open_filename(file.string().c_str(), nullptr, nullptr),
               stb_vorbis_close) {
  if (!decoder_) return;
  const stb_vorbis_info info = stb_vorbis_get_info(decoder_.get());
  // Never more than two channels are requested, whatever the file has.
  channels_ = std::min(info.channels, 2);
  sample_rate_ = static_cast<int>(info.sample_rate);
}

std::vector<std::int16_t> OggReader::read(double seconds) {
  return read_samples(static_cast<int>(seconds * sample_rate_));
}

std::vector<std::int16_t> OggReader::read_all() {
  // Makes room for the whole stream but reads on from the current position, so rewind first to get
  // all of it.
  return read_samples(static_cast<int>(stb_vorbis_stream_length_in_samples(decoder_.get())));
}

void OggReader::rewind() { stb_vorbis_seek_start(decoder_.get()); }

std::vector<std::int16_t> OggReader::read_samples(int per_channel) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(per_channel) * channels_);
  const int read = stb_vorbis_get_samples_short_interleaved(
      decoder_.get(), channels_, samples.data(), static_cast<int>(samples.size()));
  // The decoder counts samples per channel: 10000 read in stereo leave 20000 values.
  samples.resize(static_cast<std::size_t>(read) * channels_);
  return samples;
}

}  // namespace rt
