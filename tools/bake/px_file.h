#pragma once

#include <string>
#include <vector>

#include "bake/picture.h"
#include "bake/source.h"

namespace bake {

/// A `sprite` or `piece` line of a .px file with the lines below it, not yet drawn.
struct PxDefinition {
  Line header;
  Lines body;
  Palette palette;  // the shared colours and those of its file

  const std::string& name() const { return header.word(1); }
  bool is_piece() const { return header.has(0, "piece"); }
};

/// Cuts a .px file into its definitions.
std::vector<PxDefinition> parse_px(const Lines& lines, const Palette& shared);

}  // namespace bake
