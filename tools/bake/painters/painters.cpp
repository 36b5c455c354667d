/*
 * Runs the painters in turn on one Studio, which collects their sprites by name, and hands over
 * the finished map.
 */
#include "bake/painters/painters.h"

#include "bake/painters/subjects.h"

namespace bake {

std::map<std::string, Art> paint_all(const Palette& palette, const ArtLookup& px) {
  Studio studio{palette, px};
  paint_darkness(studio);
  paint_distortion_maps(studio);
  paint_flames(studio);
  paint_fonts(studio);
  paint_gauges(studio);
  paint_lights(studio);
  paint_screen_edges(studio);
  paint_title_heart(studio);
  // A member is not moved implicitly on return, so this saves copying every picture.
  return std::move(studio.sprites);
}

}  // namespace bake
