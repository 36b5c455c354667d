#pragma once

#include "bake/painters/studio.h"

// The painters, one source file each.
namespace bake {

void paint_darkness(Studio& studio);
void paint_distortion_maps(Studio& studio);
void paint_flames(Studio& studio);
void paint_fonts(Studio& studio);
void paint_gauges(Studio& studio);
void paint_lights(Studio& studio);
void paint_screen_edges(Studio& studio);
void paint_title_heart(Studio& studio);

}  // namespace bake
