#pragma once

#include "bake/picture.h"
#include "bake/source.h"

namespace bake {

/// Adds the colour that `line` gives as "CHAR RRGGBB[AA]", from its word `first` on.
void add_colour(Palette& palette, const Line& line, std::size_t first);

Palette parse_palette(const Lines& lines);

/// The colour of a letter, clear for a dot; `line` is blamed for an unknown one.
Rgba colour_of(const Palette& palette, char letter, const Line& line);

}  // namespace bake
