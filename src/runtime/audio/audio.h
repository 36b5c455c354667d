#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/audio/sounds.h"
#include "runtime/ids.h"
#include "runtime/math.h"

namespace rt {

class Mixer;

/// One playing of a sound; never used again. Any call may be given one that has ended, or `none`.
enum class VoiceId : std::int64_t { none = -1 };

/// Full volume up to `reference` pixels from the listener, then falling in inverse proportion to
/// the distance, as steeply as `factor` says, and no further beyond `maximum`.
struct Falloff {
  double reference = 50;
  double maximum = 100;
  double factor = 1;
};

/// What is playing, and how loud. All of it is kept on the runtime's clock, so the game behaves
/// alike with and without a sound device. A voice is heard at its own gain times its sound's gain
/// times the master gain.
class Audio {
 public:
  static constexpr int voice_limit = 64;

  /// Without a mixer it is silent.
  Audio(std::shared_ptr<const Sounds> sounds, std::unique_ptr<Mixer> mixer);
  ~Audio();

  const Sounds& sounds() const { return *sounds_; }

  /// With every voice in use, the oldest of the lowest priority gives way unless its priority is
  /// higher than this one. `VoiceId::none` then, and for a sound that does not exist.
  VoiceId play(SoundId sound, double priority = 0, bool loop = false);
  VoiceId play_at(SoundId sound, Vec2 position, Falloff falloff = {}, double priority = 0,
                  bool loop = false);

  /// True while paused too.
  bool is_playing(VoiceId voice) const;
  bool is_playing(SoundId sound) const;
  bool is_paused(VoiceId voice) const;
  void pause(VoiceId voice);
  void resume(VoiceId voice);
  void stop(VoiceId voice);
  void stop(SoundId sound);
  void stop_all();

  /// Moves the gain in a straight line over that time, paused or not. A voice starts at 1.
  void set_gain(VoiceId voice, double gain, double milliseconds = 0);
  /// Holds for the sound's voices, present and future.
  void set_gain(SoundId sound, double gain, double milliseconds = 0);
  /// 0 for a voice that has ended.
  double gain(VoiceId voice) const;
  double gain(SoundId sound) const;

  void set_master_gain(double gain);
  double master_gain() const { return master_gain_; }
  void set_listener(Vec2 position) { listener_ = position; }
  Vec2 listener() const { return listener_; }

  /// Lets time pass; the runtime calls it once a frame.
  void advance(double seconds);

 private:
  struct Fade {
    double gain = 1;
    double target = 1;
    double seconds_left = 0;

    void start(double to, double milliseconds);
    void advance(double seconds);
  };
  struct Voice;

  VoiceId start(Voice voice);
  bool make_room(double priority);
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  template <class Condition>
  void stop_if(Condition condition);
  void mix(const Voice& voice);

  std::shared_ptr<const Sounds> sounds_;
  std::unique_ptr<Mixer> mixer_;
  std::vector<Voice> voices_;  ///< oldest first
  std::map<SoundId, Fade> sound_gains_;
  std::int64_t voices_started_ = 0;
  double master_gain_ = 1;
  Vec2 listener_;
};

/// The running game's sound.
Audio& audio();

}  // namespace rt
