/*
 * Plays sounds and music as the settings allow, and runs two music slots held in the run's `Music`
 * state. One slot holds the background track, the other a track laid over it or the old background
 * track on its way out. Fades are only set going here; `DJ` later finds the gain at 0 and pauses
 * or stops the voice. A gain of exactly 0 is thus the signal for the end of a fade, and new tracks
 * start just above it.
 */
#include "core/sound.h"

#include "asset_numbers.h"
#include "core/objects.h"
#include "core/settings.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

using rt::audio;

constexpr double music_priority = 100;
constexpr double full_fade_ms = 5000;
constexpr double cross_fade_ms = 250;
/// Not 0, which `DJ` would take for the end of a fade.
constexpr double near_silence = 0.001;

/// The player's own steps are kept quiet, so that those of creatures stand out.
struct Footstep {
  rt::SoundId sound;
  double own_gain;
  double other_gain;
};
constexpr Footstep footsteps[] = {
    {.sound = Snd::footstep_left_snd, .own_gain = 0.06, .other_gain = 0.43},
    {.sound = Snd::footstep_right_snd, .own_gain = 0.1, .other_gain = 0.5},
};

// The gain is set on the sound, not on one voice, so it must be right before the play call that
// follows. Sounds outside the table keep theirs, and with no running instance `other_gain`
// applies.
void set_footstep_gain(rt::SoundId sound) {
  const rt::Instance* walker = rt::world().running();
  const bool own = walker != nullptr && walker->object_index() == Obj::player;
  for (const Footstep& step : footsteps) {
    if (step.sound == sound) audio().set_gain(sound, own ? step.own_gain : step.other_gain);
  }
}

/// At a steady rate, wherever the gain stands.
void fade(rt::VoiceId voice, double target) {
  // The time shrinks with the distance: from 0.4 to 1 takes 5000 * 0.6 = 3000 ms.
  audio().set_gain(voice, target, full_fade_ms * std::abs(target - audio().gain(voice)));
}

rt::VoiceId start_track(rt::SoundId track) {
  const rt::VoiceId voice = Saudio_play_music(track, music_priority, true);
  audio().set_gain(voice, near_silence);
  return voice;
}

void stop_over_track() {
  audio().stop(music().over_song_index);
  music().over_song_index = rt::VoiceId::none;
  music().over_song = rt::SoundId::none;
}

}  // namespace

void Saudio_play_sound(rt::SoundId sound, double priority, bool loop) {
  if (settings().sound_on()) audio().play(sound, priority, loop);
}

void Saudio_play_sound_at(rt::SoundId sound, Vec2 position, double priority, rt::Falloff falloff,
                          bool loop) {
  if (!settings().sound_on()) return;
  set_footstep_gain(sound);
  audio().play_at(sound, position, falloff, priority, loop);
}

rt::VoiceId Saudio_play_music(rt::SoundId sound, double priority, bool loop) {
  if (!settings().music_on()) return rt::VoiceId::none;
  const rt::VoiceId voice = audio().play(sound, priority, loop);
  audio().set_gain(voice, settings().SETTING[Setting::volume]);
  return voice;
}

void Play_Music(rt::SoundId track) {
  if (!settings().music_on()) return;
  // A track already in the slot is not restarted, so a fade-out begun by `End_Music` turns round
  // from its present gain.
  if (music().over_song != track) {
    stop_over_track();
    music().over_song = track;
    music().over_song_index = start_track(track);
  }
  fade(music().over_song_index, 1);
}

void End_Music() {
  if (settings().music_on()) fade(music().over_song_index, 0);
}

void Play_Background_Music(rt::SoundId track) {
  Music& slots = music();
  if (!settings().music_on()) return;
  // A death stops every sound, so the slot may name a track that no longer plays.
  if (slots.Background_Music == track && audio().is_playing(slots.back_song_index)) return;

  // The old track fades out in the over slot; a chase track there would play on untracked.
  stop_over_track();
  // Only the voice moves over. `over_song` stays none, so a later `Play_Music` takes its track for
  // a new one and stops this voice.
  slots.over_song_index = slots.back_song_index;
  audio().set_gain(slots.over_song_index, 1);
  audio().set_gain(slots.over_song_index, 0, cross_fade_ms);

  slots.Background_Music = track;
  slots.back_song_index = start_track(track);
  audio().set_gain(slots.back_song_index, 1, cross_fade_ms);
}

void Pause_Background_Music() {
  const rt::VoiceId voice = music().back_song_index;
  if (settings().music_on() && !audio().is_paused(voice)) fade(voice, 0);
}

void Resume_Background_Music() {
  if (!settings().music_on()) return;
  const rt::VoiceId voice = music().back_song_index;
  // `DJ` pauses a voice at gain 0 and would do so again unless it is lifted off 0 first. One still
  // fading out just turns round.
  if (audio().is_paused(voice)) {
    audio().resume(voice);
    audio().set_gain(voice, near_silence);
  }
  fade(voice, 1);
}

void DJ() {
  // Pausing keeps the voice in its slot for `Resume_Background_Music`; the over track is given up,
  // and its slot emptied.
  if (audio().gain(music().back_song_index) == 0) audio().pause(music().back_song_index);
  if (audio().gain(music().over_song_index) == 0) stop_over_track();
}

}  // namespace mv
