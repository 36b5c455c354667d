#pragma once

#include <string_view>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/graphics/style.h"

namespace mv {

/// The grid that the HUD is laid out on.
inline constexpr double hud_width = 200;
inline constexpr double hud_height = 120;
/// How much of the room shows, in room pixels.
inline constexpr double view_width = 175;
inline constexpr double view_height = 105;
inline constexpr Vec2 view_size{view_width, view_height};
/// An inventory cell's side in HUD units.
inline constexpr double CS = 18;

/// The window's size and what follows from it. Fixed at start-up.
struct Display {
  explicit Display(Vec2 window = {hud_width, hud_height});

  double dw, dh;        ///< the window, in pixels
  double wf, hf;        ///< pixels per HUD unit
  double vwf, vhf;      ///< pixels per room pixel
  double TW, TH;        ///< pixels per unit of the title and the editor
  double dpix;          ///< a HUD unit's diagonal
  double screen_ratio;  ///< a HUD unit's mean side

  rt::FontId SFont = rt::FontId::none;
  rt::FontId readable_font = rt::FontId::none;
  std::string_view tap_action_string;

  Vec2 size() const { return {dw, dh}; }
  Rect bounds() const { return {0, 0, dw, dh}; }
  Vec2 hud_unit() const { return {wf, hf}; }
  Vec2 room_pixel() const { return {vwf, vhf}; }
  /// A position, size or scale in HUD units, in pixels.
  Vec2 hud(double x, double y) const { return {x * wf, y * hf}; }
  Vec2 hud(double both) const { return hud(both, both); }
};
inline const Display& display() { return run_state<Display>(); }

/// Measures the window and makes the fonts. Needs the settings.
void Display_Init();

/// Where a room point shows in the window.
Vec2 room_to_gui(Vec2 point);

}  // namespace mv
