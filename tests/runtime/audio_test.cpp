/*
 * Tests the voices of the audio player, both as bookkeeping and as sound that comes out. The first
 * tests give it no mixer and look only at what it reports as advance() moves time on. The
 * HeardAudio fixture gives it a loopback mixer that writes into a Recording, and measures the
 * loudness of the samples each stretch of time adds. The last test checks the bytes of a small WAV
 * file.
 */
#include "runtime/audio/audio.h"

#include <gtest/gtest.h>

#include "folders.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/recording.h"

namespace rt {
namespace {

constexpr SoundId tone{0};
constexpr SoundId streamed_tone{1};
constexpr SoundId damaged{2};
constexpr double tone_seconds = 0.5;
constexpr double frame = 1.0 / 50;

// One half-second file under two ids, plain and streamed, so that both ways of playing can be held
// to the same results. The damaged entry points at a C++ source, which is no sound file.
std::shared_ptr<const Sounds> test_sounds() {
  const std::filesystem::path file = test::fixture("runtime/tone.ogg");
  return std::make_shared<Sounds>(Sounds{
      {tone, {.file = file, .seconds = tone_seconds}},
      {streamed_tone, {.file = file, .seconds = tone_seconds, .streamed = true}},
      {damaged, {.file = test::fixture("runtime/audio_test.cpp"), .seconds = tone_seconds}},
  });
}

TEST(Audio, WithoutADeviceVoicesStillLastPauseAndFade) {
  Audio audio(test_sounds(), nullptr);
  const VoiceId once = audio.play(tone);
  const VoiceId paused = audio.play(tone);
  const VoiceId looped = audio.play(streamed_tone, 0, true);
  audio.pause(paused);
  audio.set_gain(looped, 0, 1000);
  audio.advance(0.4);
  EXPECT_TRUE(audio.is_playing(once));
  // The fade runs from 1 to 0 in 1000 milliseconds; 400 have passed, which leaves 0.6.
  EXPECT_NEAR(audio.gain(looped), 0.6, 1e-9);

  // Now at 1.1 seconds: the half-second tone has ended, the paused one has not run out, and the
  // loop plays on at a gain of 0.
  audio.advance(0.7);
  EXPECT_FALSE(audio.is_playing(once));
  EXPECT_TRUE(audio.is_playing(paused) && audio.is_paused(paused) && audio.is_playing(looped));
  EXPECT_EQ(audio.gain(looped), 0);

  audio.stop(tone);
  EXPECT_FALSE(audio.is_playing(tone));
  EXPECT_TRUE(audio.is_playing(streamed_tone));
  EXPECT_EQ(audio.play(SoundId{99}), VoiceId::none);
  EXPECT_EQ(audio.gain(VoiceId::none), 0);
}

TEST(Audio, WhenEveryVoiceIsInUseTheOldestOfTheLowestPriorityGivesWay) {
  Audio audio(test_sounds(), nullptr);
  const VoiceId music = audio.play(streamed_tone, 100, true);
  const VoiceId oldest = audio.play(tone, 5);
  for (int used = 2; used < Audio::voice_limit; ++used) audio.play(tone, 5);
  // Priority 4 is below every voice in use and is refused, while an equal priority is enough to
  // take over the oldest 5. The music started earlier still, but its 100 keeps it playing.
  EXPECT_EQ(audio.play(tone, 4), VoiceId::none);
  EXPECT_TRUE(audio.is_playing(oldest));
  EXPECT_NE(audio.play(tone, 5), VoiceId::none);
  EXPECT_FALSE(audio.is_playing(oldest));
  EXPECT_TRUE(audio.is_playing(music));
}

class HeardAudio : public testing::Test {
 protected:
  static constexpr double silence = 0.001;

  struct Loudness {
    double left = 0;
    double right = 0;

    double both() const { return std::hypot(left, right); }
  };

  /// The root mean square of each side over the next stretch of time, 1 being full scale.
  Loudness listen(double seconds) {
    const std::size_t from = recording.samples.size();
    for (int count = nearest_int(seconds / frame); count > 0; --count) audio.advance(frame);
    Loudness sum;
    for (std::size_t at = from; at < recording.samples.size(); at += 2) {
      sum.left += std::pow(recording.samples[at] / 32768.0, 2);
      sum.right += std::pow(recording.samples[at + 1] / 32768.0, 2);
    }
    // Counted from the time asked for, not from the samples received, so output that stops early
    // reads as quieter.
    const double count = seconds * Recording::sample_rate;
    return {std::sqrt(sum.left / count), std::sqrt(sum.right / count)};
  }

  /// The same, once the mixer has eased into a change.
  Loudness settled() {
    listen(2 * frame);
    return listen(0.1);
  }

  // Declared before audio, whose mixer writes into it, so it also outlives the mixer.
  Recording recording;
  Audio audio{test_sounds(), open_loopback_mixer(recording)};
};

TEST_F(HeardAudio, GainsMultiplyAndAVoiceTurnedDownAtOnceIsNeverHeard) {
  const VoiceId voice = audio.play(tone, 0, true);
  audio.set_gain(voice, 0);
  audio.play(damaged);
  EXPECT_LT(listen(0.1).both(), silence);

  audio.set_gain(voice, 1);
  const double full = settled().both();
  ASSERT_GT(full, 0.1);
  // Voice, sound and master gain multiply: 0.5 * 0.8 * 0.5 leaves 0.2 of the full loudness.
  audio.set_gain(voice, 0.5);
  audio.set_gain(tone, 0.8);
  audio.set_master_gain(0.5);
  EXPECT_NEAR(settled().both() / full, 0.2, 0.01);
}

TEST_F(HeardAudio, APlacedSoundComesFromItsSideAndFallsOffWithinItsLimits) {
  audio.play_at(tone, {1000, 0}, {.reference = 50, .maximum = 100}, 0, true);
  const auto from = [this](double x) {
    audio.set_listener({1000 - x, 0});
    return settled();
  };
  const Loudness near = from(50);
  EXPECT_GT(near.right, near.left * 1.5);
  EXPECT_NEAR(from(-50).left, near.right, 0.01);
  // Twice the reference distance gives half the loudness, 50 / 100. At 900 the distance counts as
  // the maximum of 100, so the loudness stays at half.
  EXPECT_NEAR(from(100).both() / near.both(), 0.5, 0.05);
  EXPECT_NEAR(from(900).both() / near.both(), 0.5, 0.08);
  const Loudness beside = from(2);
  EXPECT_NEAR(beside.right / beside.left, 1, 0.15);
}

TEST_F(HeardAudio, AStreamLoopsWithoutAGapPausesAndOutlivesAStall) {
  const VoiceId voice = audio.play(streamed_tone, 0, true);
  const double full = settled().both();
  ASSERT_GT(full, 0.1);
  // Two seconds in steps of one frame, four times round the half-second tone, so a gap at the seam
  // would show as a quiet step.
  for (int count = 0; count < 100; ++count) ASSERT_GT(listen(frame).both(), full * 0.9) << count;

  audio.pause(voice);
  EXPECT_LT(settled().both(), silence);
  audio.resume(voice);
  EXPECT_NEAR(settled().both(), full, 0.01);
  audio.advance(5);
  EXPECT_NEAR(settled().both(), full, 0.01);
  audio.stop_all();
  EXPECT_LT(settled().both(), silence);
}

TEST_F(HeardAudio, ASoundPlayedOnceEndsOnTime) {
  for (const SoundId sound : {tone, streamed_tone}) {
    audio.play(sound);
    // The tone is heard from 0.46 to 0.48 seconds; settled() then skips over its end at 0.5 and
    // measures from 0.52.
    listen(tone_seconds - 2 * frame);
    EXPECT_GT(listen(frame).both(), 0.1);
    EXPECT_LT(settled().both(), silence);
  }
}

TEST(Recording, IsWrittenAsAWavFile) {
  const std::string wav = encode_wav({.samples = {1, -2}});
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
  // them. Samples go low byte first, so -2 is written as fe ff.
  EXPECT_EQ(wav,
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0"
            "data\4\0\0\0\1\0\xfe\xff"s);
}

}  // namespace
}  // namespace rt
