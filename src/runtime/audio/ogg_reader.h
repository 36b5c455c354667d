#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct stb_vorbis;

namespace rt {

/// Decodes an Ogg Vorbis file piece by piece.
class OggReader {
 public:
  explicit OggReader(const std::filesystem::path& file);

  /// The rest of this class needs it to be true.
  bool is_open() const { return decoder_ != nullptr; }
  bool is_stereo() const { return channels_ == 2; }
  int sample_rate() const { return sample_rate_; }

  /// That much sound with its channels interleaved: less at the end of the file, then nothing.
  std::vector<std::int16_t> read(double seconds);
  std::vector<std::int16_t> read_all();
  void rewind();

 private:
  std::vector<std::int16_t> read_samples(int per_channel);

  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
  int channels_ = 1;
  int sample_rate_ = 0;
};

}  // namespace rt
