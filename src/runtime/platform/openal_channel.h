#pragma once

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "runtime/audio/mixer.h"
#include "runtime/audio/ogg_reader.h"

namespace rt::platform {

/// Decoded sound, held by OpenAL.
class SoundBuffer {
 public:
  SoundBuffer(const OggReader& format, std::span<const std::int16_t> samples);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer() { alDeleteBuffers(1, &id_); }

  ALuint id() const { return id_; }

 private:
  ALuint id_ = 0;
};

/// An OpenAL source that plays one voice.
class Channel {
 public:
  /// The buffer must outlive the channel.
  Channel(const SoundBuffer& whole, bool loop);
  Channel(OggReader stream, bool loop);
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel() { alDeleteSources(1, &source_); }

  void set_falloff(const Falloff& falloff);
  void adjust(const Mixer::Levels& levels);
  /// Keeps a stream supplied; call it often.
  void feed();
  bool has_ended() const;

 private:
  explicit Channel(bool loop);

  ALint query(ALenum property) const;
  bool queue_piece();

  ALuint source_ = 0;
  bool loop_;
  std::optional<OggReader> stream_;
  std::deque<SoundBuffer> queued_;
};

}  // namespace rt::platform
