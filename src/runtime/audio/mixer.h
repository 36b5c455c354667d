#pragma once

#include <memory>
#include <optional>

#include "runtime/audio/audio.h"

namespace rt {

struct Recording;

/// Makes voices heard. It lets go by itself of one that has played to its end, and ignores calls
/// about voices that it does not have.
class Mixer {
 public:
  struct Levels {
    double gain = 1;
    Vec2 offset;  ///< from the listener
    bool paused = false;
  };

  virtual ~Mixer() = default;

  /// The voice stays silent until its first `adjust`. One without a fall-off has no position.
  virtual void add(VoiceId voice, const Sound& sound, bool loop,
                   const std::optional<Falloff>& falloff) = 0;
  virtual void adjust(VoiceId voice, const Levels& levels) = 0;
  virtual void remove(VoiceId voice) = 0;
  virtual void advance(double seconds) = 0;
};

/// Plays on the default sound device; null when there is none.
std::unique_ptr<Mixer> open_device_mixer();
/// Adds to `recording` as time advances; null when the library cannot do that.
std::unique_ptr<Mixer> open_loopback_mixer(Recording& recording);

}  // namespace rt
