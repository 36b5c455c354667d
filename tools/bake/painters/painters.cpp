#include "bake/painters/painters.h"

namespace bake {

std::map<std::string, Art> paint_all(const Palette&, const ArtLookup&) { return {}; }

}  // namespace bake
