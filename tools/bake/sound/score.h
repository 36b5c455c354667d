#pragma once

#include <string>

#include "bake/sound/workshop.h"
#include "bake/source.h"

namespace bake {

/// What the baker needs to know of an ABC file; abc2midi reads the notes.
struct Score {
  std::string file;
  Line line;           // its `%%bake` line
  double seconds = 0;  // once through, which is where it loops
  double peak = 0;     // dB below full scale
  Arguments effects;   // for sox
};

/// Fails unless all voices have the same number of bars. Repeats must be written out.
Score parse_score(const std::string& file, const Lines& lines);

}  // namespace bake
