/*
 * Works out how long a piece of music lasts without reading its notes: bars, times whole notes in
 * a bar, times seconds in a whole note. `parse_score` makes one pass over the lines, collecting
 * metre, tempo, the `%%bake` settings and a bar count for each voice, and multiplies only at the
 * end. With M:3/4, Q:1/4=120 and 8 bars that is 8 * 0.75 * 2 = 12 seconds. A fault is blamed on
 * the line that holds it, by way of `Line::fail`.
 */
#include "bake/sound/score.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

struct Voice {
  Line line;
  long bars = 0;
};

double parse_fraction(const Line& line, const std::string& text) {
  const auto parts = line.split(text, '/', 2);
  return line.real(parts[0]) / line.real(parts[1]);
}

/// Turns "1/4=120" into the seconds that a whole note takes.
double parse_tempo(const Line& line, const std::string& text) {
  const auto parts = line.split(text, '=', 2);
  return 60 / (parse_fraction(line, parts[0]) * line.real(parts[1]));
}

// Counts the words that begin with '|', so "C D | E F |]" has two bars. The loop has by then
// refused words such as ":|" or "C|", which would make the count wrong.
long count_bars(const Line& line) {
  for (const std::string& word : line.words) {
    if (word.find('|') != std::string::npos && word != "|" && word != "|]") {
      line.fail("write each bar line as a lone '|', and repeats in full");
    }
  }
  return std::ranges::count_if(line.words, [](const auto& word) { return word[0] == '|'; });
}

// Needs at least one voice, since the first one sets the number that the others must match.
long common_bar_count(const std::vector<Voice>& voices) {
  const long bars = voices.front().bars;
  for (const Voice& voice : voices) {
    if (voice.bars != bars) {
      voice.line.fail(fmt::format("this voice has {} bars, the first has {}", voice.bars, bars));
    }
  }
  return bars;
}

}  // namespace

Score parse_score(const std::string& file, const Lines& lines) {
  Score score{.file = file};
  double wholes_per_bar = 0;
  double seconds_per_whole = 0;
  std::vector<Voice> voices;
  for (const Line& line : lines) {
    const std::string& first = line.word(0);
    if (first == "%%bake") {
      if (!line.has(1, "peak")) line.fail("expected '%%bake peak DB [EFFECTS]'");
      score.line = line;
      score.peak = line.real(line.word(2));
      // `word(2)` above has already failed on a shorter line, so `begin() + 3` cannot pass the
      // end.
      score.effects.assign(line.words.begin() + 3, line.words.end());
    } else if (first.starts_with("M:") || first.starts_with("Q:")) {
      // One metre and one tempo are applied to the whole bar count, so a later change would
      // falsify the length.
      if (!voices.empty()) line.fail("metre and tempo cannot change within a piece");
      if (first[0] == 'M') wholes_per_bar = parse_fraction(line, first.substr(2));
      if (first[0] == 'Q') seconds_per_whole = parse_tempo(line, first.substr(2));
    } else if (first.starts_with("V:")) {
      voices.push_back({.line = line});
    } else if (!voices.empty() && !first.starts_with('%')) {
      voices.back().bars += count_bars(line);
    }
  }
  if (!voices.empty()) {
    score.seconds =
        static_cast<double>(common_bar_count(voices)) * wholes_per_bar * seconds_per_whole;
  }
  // A missing M: or Q: leaves its factor at 0 and so ends up here. The negated test also catches
  // the NaN that 0/0 gives.
  if (score.line.words.empty() || !(score.seconds > 0)) {
    Line{.place = file + ":1"}.fail("a piece needs M:, Q:, %%bake and a voice with notes");
  }
  return score;
}

}  // namespace bake
