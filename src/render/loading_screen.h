#pragma once

#include <string>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

/// What the loader shows of its work.
struct LoadingScreen {
  double load_progress = 0;  ///< 0 to 100
  Colour load_color = Col::white;
  std::string debug_load_scripts;  ///< the next stage's name
  double loading_fade = 1;         ///< the screen's opacity
};
inline LoadingScreen& loading_screen() { return floor_state<LoadingScreen>(); }

/// It fades away once loading has ended.
void draw_loading_screen();

}  // namespace mv
