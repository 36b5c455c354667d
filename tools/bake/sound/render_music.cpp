#include "bake/sound/render_music.h"

#include <fmt/format.h>

#include "bake/files.h"

namespace bake {
namespace {

using fmt::to_string;

constexpr const char* synthesiser_gain = "0.2";  // leaves headroom for the effects
constexpr const char* tail_seconds = "8";
constexpr const char* vorbis_quality = "6";

/// abc2midi carries on past a wrong bar or note, saying "Warning in line-char 12-3 : ...".
void fail_on_complaint(const Score& score, const std::string& said) {
  constexpr std::string_view marker = "in line-char ";
  const std::size_t found = said.find(marker);
  if (found == std::string::npos) return;
  const int line = std::stoi(said.substr(found + marker.size()));
  Line{.place = fmt::format("{}:{}", score.file, line)}.fail(said);
}

std::string perform(const Score& score, const Workshop& workshop) {
  const std::string midi = workshop.file("score.mid");
  std::string performance = workshop.file("performance.wav");
  fail_on_complaint(score, workshop.run({"abc2midi", score.file, "-o", midi}, score.line));
  // The empty command file stands in for the user's own fluidsynth settings.
  const std::string no_commands = workshop.file("commands.txt");
  write_file(no_commands, "");
  workshop.run(
      {"fluidsynth", "-niq", "-f", no_commands, "--reverb=0", "--chorus=0", "-g", synthesiser_gain,
       "-r", sample_rate, "-O", "s32", "-F", performance, MORVANE_SOUNDFONT, midi},
      score.line);
  return performance;
}

}  // namespace

void render_music(const Score& score, const Workshop& workshop, const std::string& output) {
  const std::string whole = workshop.file("whole.sox");
  workshop.sox(Arguments{perform(score, workshop), whole, "pad", "0", tail_seconds} + score.effects,
               score.line);

  // What rings on past the last bar is laid over the first, as it would be the second time round.
  const std::string tail = workshop.file("tail.sox");
  const std::string end = fmt::format("{:.6f}", score.seconds);
  workshop.sox({whole, tail, "trim", end}, score.line);
  workshop.sox(Workshop::mix_of({whole, tail}) + Arguments{"-C", vorbis_quality, output, "trim",
                                                           "0", end, "norm", to_string(score.peak)},
               score.line);
}

}  // namespace bake
