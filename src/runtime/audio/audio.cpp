/*
 * Keeps the list of playing voices and their fades on the game's own clock, with the mixer as an
 * optional listener. Starting a voice looks up its sound, makes room if the list is full and
 * registers it with the mixer under a new id. Each `advance` sends the current levels to the
 * mixer, then moves the fades and the time left, and drops voices that have run out. Calls that
 * name a voice search the list by id, so an ended one is simply not found.
 */
#include "runtime/audio/audio.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/audio/mixer.h"

namespace rt {

struct Audio::Voice {
  SoundId sound = SoundId::none;
  double priority = 0;
  bool loop = false;
  Vec2 position;
  std::optional<Falloff> falloff;
  VoiceId id = VoiceId::none;
  double seconds_left = 0;
  bool paused = false;
  Fade fade;
};

void Audio::Fade::start(double to, double milliseconds) {
  target = std::max(to, 0.0);
  seconds_left = std::max(milliseconds, 0.0) / 1000;
  // A fade of no length reaches its target here at once; for a longer one this leaves the gain as
  // it was.
  advance(0);
}

void Audio::Fade::advance(double seconds) {
  // Going from 1 to 0 with 2 seconds left, a step of 0.5 gives 0.75, and the next, 0.5 of the
  // remaining 1.5, gives 0.5: a straight line. With no time left the first branch is taken, so
  // nothing is divided by zero.
  gain = seconds >= seconds_left ? target : lerp(gain, target, seconds / seconds_left);
  seconds_left = std::max(seconds_left - seconds, 0.0);
}

Audio::Audio(std::shared_ptr<const Sounds> sounds, std::unique_ptr<Mixer> mixer)
    : sounds_(std::move(sounds)), mixer_(std::move(mixer)) {}

// Defined here because `Mixer` and `Voice` are incomplete types in the header.
Audio::~Audio() = default;

VoiceId Audio::play(SoundId sound, double priority, bool loop) {
  return start({.sound = sound, .priority = priority, .loop = loop});
}

VoiceId Audio::play_at(SoundId sound, Vec2 position, Falloff falloff, double priority, bool loop) {
  return start({.sound = sound,
                .priority = priority,
                .loop = loop,
                .position = position,
                .falloff = falloff});
}

VoiceId Audio::start(Voice voice) {
  const auto known = sounds_->find(voice.sound);
  // The sound is looked up first, so an unknown one never costs another voice its place.
  if (known == sounds_->end() || !make_room(voice.priority)) return VoiceId::none;
  // Counts up from 1 and is never set back, which keeps an old id from matching a newer voice.
  voice.id = static_cast<VoiceId>(++voices_started_);
  voice.seconds_left = known->second.seconds;
  if (mixer_) mixer_->add(voice.id, known->second, voice.loop, voice.falloff);
  voices_.push_back(voice);
  return voice.id;
}

bool Audio::make_room(double priority) {
  if (voices_.size() < voice_limit) return true;
  // Gives the first of equals, which is the oldest because voices are appended. With priorities 5,
  // 2, 2 in a full list, a new 2 replaces the first 2, while a new 1 is refused.
  const auto least = std::ranges::min_element(voices_, {}, &Voice::priority);
  if (least->priority > priority) return false;
  stop(least->id);
  return true;
}

const Audio::Voice* Audio::find(VoiceId id) const {
  const auto found = std::ranges::find(voices_, id, &Voice::id);
  return found == voices_.end() ? nullptr : &*found;
}

Audio::Voice* Audio::find(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).find(id)); }

bool Audio::is_playing(VoiceId voice) const { return find(voice) != nullptr; }

bool Audio::is_playing(SoundId sound) const {
  return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

bool Audio::is_paused(VoiceId voice) const {
  const Voice* found = find(voice);
  return found && found->paused;
}

void Audio::pause(VoiceId voice) {
  if (Voice* found = find(voice)) found->paused = true;
}

void Audio::resume(VoiceId voice) {
  if (Voice* found = find(voice)) found->paused = false;
}

template <class Condition>
void Audio::stop_if(Condition condition) {
  // The mixer is told before the voices are erased, as their ids are gone afterwards. The
  // condition runs twice over the list, so it must give the same answer both times.
  for (const Voice& voice : voices_) {
    if (mixer_ && condition(voice)) mixer_->remove(voice.id);
  }
  std::erase_if(voices_, condition);
}

void Audio::stop(VoiceId voice) {
  stop_if([voice](const Voice& playing) { return playing.id == voice; });
}

void Audio::stop(SoundId sound) {
  stop_if([sound](const Voice& playing) { return playing.sound == sound; });
}

void Audio::stop_all() {
  stop_if([](const Voice&) { return true; });
}

void Audio::set_gain(VoiceId voice, double gain, double milliseconds) {
  if (Voice* found = find(voice)) found->fade.start(gain, milliseconds);
}

void Audio::set_gain(SoundId sound, double gain, double milliseconds) {
  // The first use creates an entry at gain 1, so a fade starts from there even when the sound is
  // not playing.
  sound_gains_[sound].start(gain, milliseconds);
}

double Audio::gain(VoiceId voice) const {
  const Voice* found = find(voice);
  return found ? found->fade.gain : 0;
}

double Audio::gain(SoundId sound) const {
  const auto found = sound_gains_.find(sound);
  return found == sound_gains_.end() ? 1 : found->second.gain;
}

void Audio::set_master_gain(double gain) { master_gain_ = std::max(gain, 0.0); }

void Audio::mix(const Voice& voice) {
  // Needs a mixer, which `advance` has checked. Gains of 0.5 for the voice, 0.5 for the sound and
  // 0.8 for the master give 0.2.
  mixer_->adjust(voice.id, {.gain = voice.fade.gain * gain(voice.sound) * master_gain_,
                            .offset = voice.falloff ? voice.position - listener_ : Vec2{},
                            .paused = voice.paused});
}

void Audio::advance(double seconds) {
  // The mixer hears only of what stands at the end of a frame, so a voice that is started and
  // turned down in one step never sounds at full gain.
  if (mixer_) {
    for (const Voice& voice : voices_) mix(voice);
    mixer_->advance(seconds);
  }
  for (auto& [sound, fade] : sound_gains_) fade.advance(seconds);
  for (Voice& voice : voices_) {
    voice.fade.advance(seconds);
    // Pausing stops the countdown but not the fade above.
    if (!voice.paused) voice.seconds_left -= seconds;
  }
  // The device runs a little behind the clock, so it is left to finish these by itself.
  std::erase_if(voices_, [](const Voice& voice) {
    // A loop also counts below zero, but stays until it is stopped.
    return !voice.loop && !voice.paused && voice.seconds_left <= 0;
  });
}

}  // namespace rt
