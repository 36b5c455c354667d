#pragma once

#include <string_view>

#include "core/basics.h"
#include "runtime/graphics/style.h"

namespace mv {

/// Text with smooth sampling: the fonts are drawn at odd scales, where strokes would else break up.
void draw_lettering(std::string_view text, Vec2 at, const rt::TextStyle& style);
/// White text in the middle of the window. The scale is in HUD units.
void draw_banner(std::string_view text, double scale, double opacity);

}  // namespace mv
