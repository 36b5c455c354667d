#pragma once

#include "core/basics.h"
#include "core/game.h"
#include "runtime/audio/audio.h"

namespace mv {

// All sound goes through these three, which honour the settings.
void Saudio_play_sound(rt::SoundId sound, double priority = 0, bool loop = false);
void Saudio_play_sound_at(rt::SoundId sound, Vec2 position, double priority = 0,
                          rt::Falloff falloff = {}, bool loop = false);
rt::VoiceId Saudio_play_music(rt::SoundId sound, double priority, bool loop);

/// The floor's own track, and a second one laid over it during a chase or a fight.
struct Music {
  rt::SoundId Background_Music = rt::SoundId::none;
  rt::VoiceId back_song_index = rt::VoiceId::none;
  rt::SoundId over_song = rt::SoundId::none;
  rt::VoiceId over_song_index = rt::VoiceId::none;
};
inline Music& music() { return run_state<Music>(); }

/// Fades the over track in, from where it stands if it is already this one.
void Play_Music(rt::SoundId track);
void End_Music();

/// Cross-fades to another background track. One that is already playing plays on.
void Play_Background_Music(rt::SoundId track);
void Pause_Background_Music();
void Resume_Background_Music();

/// Each step: pauses a background track, and stops an over track, that has faded to silence.
void DJ();

}  // namespace mv
