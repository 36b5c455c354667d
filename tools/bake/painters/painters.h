#pragma once

#include <map>
#include <string>

#include "bake/picture.h"

namespace bake {

/// Every sprite that is computed instead of drawn pixel by pixel, by name. Painters may build on
/// hand-drawn sprites and pieces, which they find through `px`.
std::map<std::string, Art> paint_all(const Palette& palette, const ArtLookup& px);

}  // namespace bake
