/*
 * Bakes short effects and scores into a sound file and measures its length and opening loudness.
 * Faults in the sources must name their file and line. The fixture writes the sources, and its
 * workshop runs the outside program that does the measuring.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bake/files.h"
#include "bake/sound/render_effect.h"
#include "bake/sound/render_music.h"

namespace bake {
namespace {

class SoundBaking : public testing::Test {
 protected:
  void bake_effect(const std::string& source) {
    Recipes recipes;
    add_recipes(recipes, split_lines("test.sfx", source));
    render_effect(recipes.at("it"), workshop, output);
  }

  /// The voices start on line 7, and a bar lasts half a second.
  void bake_music(const std::string& voices) {
    const std::string file = workshop.file("test.abc");
    // Two quarter notes to a bar at 240 a minute make 2 x 60 / 240 = 0.5 seconds.
    write_file(file, "X:1\nM:2/4\nL:1/4\nQ:1/4=240\n%%bake peak -6 reverb 80\nK:C\n" + voices);
    render_music(parse_score(file, read_lines(file)), workshop, output);
  }

  /// The peak of the first tenth of a second, as a fraction of full scale.
  double opening_peak() const {
    const std::string label = "Maximum amplitude:";
    const std::string said = workshop.run({"sox", output, "-n", "trim", "0", "0.1", "stat"}, {});
    // Reads the number that follows the label. The conversion skips the spaces before it and stops
    // at the end of the line.
    return std::stod(said.substr(said.find(label) + label.size()));
  }

  template <class Action>
  static void expect_fault(const std::string& place, Action action) {
    try {
      action();
      ADD_FAILURE() << "nothing wrong at " << place;
    } catch (const SourceError& error) {
      EXPECT_NE(std::string(error.what()).find(place), std::string::npos) << error.what();
    }
  }

  // The process number keeps test programs that run at the same time apart. This member must stay
  // before output, whose initialiser uses it.
  Workshop workshop{std::filesystem::path(testing::TempDir()) /
                    ("morvane-bake-" + std::to_string(getpid()))};
  std::string output = workshop.file("out.ogg");
};

TEST_F(SoundBaking, ALoopHasItsPeriodAndPeak) {
  bake_effect("sound it peak -6 length 0.5\n0 0 0.2 0.01 2 sine 440 + sine 660 | lowpass 2000");
  EXPECT_DOUBLE_EQ(workshop.seconds_of(output, {}), 0.5);
  // A peak of -6 decibels is 10 to the power -6/20, about 0.5 of full scale.
  EXPECT_NEAR(opening_peak(), 0.5, 0.05);
}

TEST_F(SoundBaking, MusicEndsOnItsLastBarAndRingsOnOverTheFirst) {
  // The one note is on the last beat, so any sound at the start must be its ringing carried round
  // the loop.
  bake_music("V:1\nz2 | z c |\n");
  EXPECT_DOUBLE_EQ(workshop.seconds_of(output, {}), 1.0);
  EXPECT_GT(opening_peak(), 0.01);
}

TEST_F(SoundBaking, FaultsNameTheirLineEvenWhenAnotherProgramFindsThem) {
  expect_fault("test.sfx:2:", [&] { bake_effect("sound it peak -6\n0 0 0.1 0.01 1 kazoo 440"); });
  // The second voice is a bar short, and the fault is put on the line where that voice begins.
  expect_fault("test.abc:9:", [&] { bake_music("V:1\nc2 | c2 |\nV:2\nc2 |\n"); });
  expect_fault("test.abc:8:", [&] { bake_music("V:1\nc2 | c3 | c2 |\n"); });
}

}  // namespace
}  // namespace bake
