/*
 * Sorts lines into colours and definitions, giving each line that opens neither to the body of the
 * definition above it.
 */
#include "bake/px_file.h"

#include "bake/palette.h"

namespace bake {

std::vector<PxDefinition> parse_px(const Lines& lines, const Palette& shared) {
  Palette palette = shared;
  std::vector<PxDefinition> definitions;
  for (const Line& line : lines) {
    if (line.has(0, "colour")) {
      add_colour(palette, line, 1);
    } else if (line.has(0, "sprite") || line.has(0, "piece")) {
      definitions.push_back({.header = line});
    } else if (definitions.empty()) {
      line.fail("expected 'sprite', 'piece' or 'colour'");
    } else {
      definitions.back().body.push_back(line);
    }
  }
  // Done after the last line, so a colour may stand below the art that uses it.
  for (PxDefinition& definition : definitions) definition.palette = palette;
  return definitions;
}

}  // namespace bake
