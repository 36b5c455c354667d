#pragma once

// The dark of the dungeon: drifting mist with holes cut by every light, and glows added on top.

#include <vector>

#include "core/colours.h"
#include "core/display.h"
#include "core/game.h"

namespace mv {

/// The darkness surface overhangs the view by this many room pixels on every side.
inline constexpr double darkness_margin = 2;
inline constexpr Vec2 darkness_size = view_size + Vec2{darkness_margin, darkness_margin} * 2;
/// The glow of torches and campfires. Plain gold would turn the cool stone green.
inline constexpr Colour firelight = rt::mix(colors[Hue::gold], Col::red, 0.42);

struct Darkness {
  static constexpr std::size_t most_torches = 20;
  static constexpr int builds_per_scan = 7;

  std::vector<Cell> torch_buffer;  ///< the wall torches to light until the next scan
  int torchy = 0;                  ///< builds since the last scan
  bool shadow_refreshed = false;   ///< false: the next build starts from a clear surface
};
inline Darkness& darkness() { return floor_state<Darkness>(); }

/// Builds the layer for this frame.
void Shadow_Screen();
/// Every seventh build: gathers the seen torches round the view, and wakes the creatures there.
void Shadow_Buffer();
/// Lights the world by the layer.
void draw_darkness();

}  // namespace mv
