#pragma once

// The title's still pictures and texts.

#include <string_view>

#include "core/basics.h"
#include "runtime/graphics/style.h"

namespace mv {

/// Where the backdrop shows: as large as the window takes at its own shape, in the middle, so that
/// a window of another shape gets black bands rather than a squashed picture.
Rect picture_frame();
/// Pixels per HUD unit of the picture, which show the same both ways.
Vec2 picture_unit();
/// A point of the picture, given in HUD units, in pixels.
Vec2 on_picture(Vec2 at);

/// The scale is in HUD units.
rt::TextStyle title_text(double scale);
rt::TextStyle centred(rt::TextStyle style);
void draw_shadowed(std::string_view text, Vec2 at, const rt::TextStyle& style);

void draw_backdrop(double opacity);
void draw_bars(double opacity);
/// Bright while a pad is in use.
void draw_gamepad_icon(double opacity);
void draw_points();
/// The message log, which here holds only what went wrong with the files, under what stays pinned.
void draw_notices();

/// The intro text, `risen` pixels up from below the window.
void TC_stage0(double risen);
/// The title card: the name under drifting darkness, the version and the prompt.
void TC_stage1(double darkness_index, double fadein, double tap_pulse);

}  // namespace mv
