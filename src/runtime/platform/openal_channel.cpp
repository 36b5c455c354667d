#include "runtime/platform/openal_channel.h"

#include <AL/alext.h>

namespace rt::platform {
namespace {

// Enough is queued to play through a long frame, in pieces small enough not to cause one.
constexpr double piece_seconds = 0.125;
constexpr std::size_t pieces_ahead = 8;

}  // namespace

SoundBuffer::SoundBuffer(const OggReader& format, std::span<const std::int16_t> samples) {
  alGenBuffers(1, &id_);
  alBufferData(id_, format.is_stereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.sample_rate());
}

Channel::Channel(bool loop) : loop_(loop) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

Channel::Channel(const SoundBuffer& whole, bool loop) : Channel(loop) {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole.id()));
  alSourcei(source_, AL_LOOPING, loop);
}

Channel::Channel(OggReader stream, bool loop) : Channel(loop) {
  stream_ = std::move(stream);
  feed();
}

void Channel::set_falloff(const Falloff& falloff) {
  alSourcef(source_, AL_REFERENCE_DISTANCE, static_cast<float>(falloff.reference));
  alSourcef(source_, AL_MAX_DISTANCE, static_cast<float>(falloff.maximum));
  alSourcef(source_, AL_ROLLOFF_FACTOR, static_cast<float>(falloff.factor));
  alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
  // Given a size, a sound one pixel to the side is not thrown wholly into one ear.
  alSourcef(source_, AL_SOURCE_RADIUS, static_cast<float>(falloff.reference));
}

void Channel::adjust(const Mixer::Levels& levels) {
  alSourcef(source_, AL_GAIN, static_cast<float>(levels.gain));
  // The screen stands before the listener, and OpenAL's y axis points up.
  alSource3f(source_, AL_POSITION, static_cast<float>(levels.offset.x),
             static_cast<float>(-levels.offset.y), 0);
  const ALint state = query(AL_SOURCE_STATE);
  if (levels.paused && state == AL_PLAYING) alSourcePause(source_);
  if (!levels.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
}

void Channel::feed() {
  if (!stream_) return;
  const bool ran_dry = query(AL_SOURCE_STATE) == AL_STOPPED;
  for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    queued_.pop_front();
  }
  while (queued_.size() < pieces_ahead) {
    if (!queue_piece()) break;
  }
  // Back to its initial state, from which the next adjustment starts it.
  if (ran_dry && !queued_.empty()) alSourceRewind(source_);
}

bool Channel::queue_piece() {
  std::vector<std::int16_t> samples = stream_->read(piece_seconds);
  if (samples.empty() && loop_) {
    stream_->rewind();
    samples = stream_->read(piece_seconds);
  }
  if (samples.empty()) return false;
  const ALuint buffer = queued_.emplace_back(*stream_, samples).id();
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

bool Channel::has_ended() const {
  return stream_ ? queued_.empty() : query(AL_SOURCE_STATE) == AL_STOPPED;
}

ALint Channel::query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace rt::platform
