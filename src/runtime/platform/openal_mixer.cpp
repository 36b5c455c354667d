/*
 * Plays voices through OpenAL, on the default device or into the samples of a recording. Each
 * voice gets a channel when added, is adjusted by its id, and is dropped by the first advance that
 * finds it ended. Short sounds are decoded once and shared between voices, while streamed ones
 * read their file as they play. The macro has to precede the OpenAL headers, as it makes them
 * declare the extension functions called below.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "runtime/audio/mixer.h"
#include "runtime/audio/recording.h"
#include "runtime/host/host.h"
#include "runtime/platform/openal_channel.h"
#include "runtime/platform/system.h"

namespace rt {
namespace {

using platform::Channel;
using platform::SoundBuffer;

struct Close {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
  void operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

/// A device and its current context.
struct Output {
  // Members are destroyed in reverse order: the context has to go before its device can close.
  std::unique_ptr<ALCdevice, Close> device;
  std::unique_ptr<ALCcontext, Close> context;
};

// Takes over the device, which may be null. On a later failure, leaving the function destroys the
// context and closes the device.
std::optional<Output> start_output(ALCdevice* device, const ALCint* attributes) {
  if (!device) return std::nullopt;
  Output output;
  output.device.reset(device);
  output.context.reset(alcCreateContext(device, attributes));
  if (!output.context || !alcMakeContextCurrent(output.context.get())) return std::nullopt;
  // The model belongs to the current context, so it is set last. With reference 100, factor 1 and
  // distance 300 the gain is 100 / (100 + 200), a third; nearer than the reference it grows no
  // further.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return output;
}

class OpenAlMixer : public Mixer {
 public:
  explicit OpenAlMixer(Output output) : output_(std::move(output)) {}

  void add(VoiceId voice, const Sound& sound, bool loop,
           const std::optional<Falloff>& falloff) override {
    // Null means that the file could not be opened. The voice then has no channel, and later
    // adjustments and removals of it do nothing.
    Channel* channel = sound.streamed ? stream(voice, sound, loop) : play_whole(voice, sound, loop);
    if (!channel) {
      report_failure("Cannot play " + sound.file.string() + ".");
    } else if (falloff) {
      channel->set_falloff(*falloff);
    }
  }

  void adjust(VoiceId voice, const Levels& levels) override {
    if (const auto found = channels_.find(voice); found != channels_.end()) {
      found->second.adjust(levels);
    }
  }

  void remove(VoiceId voice) override { channels_.erase(voice); }

  void advance(double /*seconds*/) override {
    // Feeding comes first, because a stream counts as ended when its queue is empty.
    for (auto& [voice, channel] : channels_) channel.feed();
    std::erase_if(channels_, [](const auto& entry) { return entry.second.has_ended(); });
  }

 protected:
  ALCdevice* device() const { return output_.device.get(); }

 private:
  Channel* stream(VoiceId voice, const Sound& sound, bool loop) {
    OggReader reader(sound.file);
    if (!reader.is_open()) return nullptr;
    // Built in place, as a channel can be neither copied nor moved; the pointer stays good because
    // a map does not move its entries. A voice that already has a channel keeps it.
    return &channels_.try_emplace(voice, std::move(reader), loop).first->second;
  }

  Channel* play_whole(VoiceId voice, const Sound& sound, bool loop) {
    // The sound's address is the key, so a sound must stay where it is for as long as the mixer is
    // used.
    if (!decoded_.contains(&sound)) {
      OggReader reader(sound.file);
      if (!reader.is_open()) return nullptr;
      decoded_.try_emplace(&sound, reader, reader.read_all());
    }
    return &channels_.try_emplace(voice, decoded_.at(&sound), loop).first->second;
  }

  // The order matters: channels are destroyed first, then the buffers they play, and last the
  // context that both need.
  Output output_;
  std::map<const Sound*, SoundBuffer> decoded_;  ///< each when it is first played
  std::map<VoiceId, Channel> channels_;
};

class LoopbackMixer : public OpenAlMixer {
 public:
  // The recording must outlive the mixer, which keeps a reference to its samples.
  LoopbackMixer(Output output, Recording& recording)
      : OpenAlMixer(std::move(output)), samples_(recording.samples) {}

  void advance(double seconds) override {
    seconds_ += seconds;
    const std::size_t had = samples_.size();
    // The total time is rounded, not each step, so errors do not pile up: at 1000 frames a second,
    // steps of 1/60 s end at 17, 33 and 50.
    const auto due = static_cast<std::size_t>(nearest(seconds_ * Recording::sample_rate));
    samples_.resize(due * Recording::channels);
    // Sizes count single samples, but OpenAL wants frames. In stereo, 200 samples held and 150
    // frames due mean 50 new frames, written from sample 200 on.
    alcRenderSamplesSOFT(device(), samples_.data() + had,
                         static_cast<ALCsizei>(due - had / Recording::channels));
    OpenAlMixer::advance(seconds);
  }

 private:
  std::vector<std::int16_t>& samples_;
  double seconds_ = 0;
};

}  // namespace

std::unique_ptr<Mixer> open_device_mixer() {
  // Silences standard error until the function returns, while the audio libraries try the devices.
  const platform::QuietStandardError quiet;
  std::optional<Output> output = start_output(alcOpenDevice(nullptr), nullptr);
  return output ? std::make_unique<OpenAlMixer>(std::move(*output)) : nullptr;
}

std::unique_ptr<Mixer> open_loopback_mixer(Recording& recording) {
  // clang-format off
  constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, Recording::sample_rate, 0};
  // clang-format on
  const platform::QuietStandardError quiet;
  // A loopback device plays nothing by itself and renders on request, in the format given here,
  // which must match the 16-bit samples and channel count of the recording.
  std::optional<Output> output = start_output(alcLoopbackOpenDeviceSOFT(nullptr), format);
  return output ? std::make_unique<LoopbackMixer>(std::move(*output), recording) : nullptr;
}

}  // namespace rt
