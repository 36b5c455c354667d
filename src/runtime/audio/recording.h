#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

/// Mixed sound, as the loudspeakers would have had it.
struct Recording {
  static constexpr int sample_rate = 44100;
  static constexpr int channels = 2;

  std::vector<std::int16_t> samples;  ///< left and right in turn
};

/// The bytes of a WAV file.
std::string encode_wav(const Recording& recording);

}  // namespace rt
