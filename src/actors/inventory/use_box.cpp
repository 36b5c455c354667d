/*
 * Works out the use box from the display's scale, at one of two heights.
 */
#include "actors/inventory/use_box.h"

#include "actors/player/player.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/gui_layout.h"

namespace mv {
namespace {

// In HUD units.
constexpr double centre_x = 40;
constexpr double below_panel_top = 70;
constexpr double y_under_the_anvil = 103;

}  // namespace

Rect use_box() {
  const Display& d = display();
  const player* hero = the_player();
  const bool at_anvil = hero != nullptr && hero->workaccess;
  // The panel's top is already in pixels, so only the offset is scaled. At hf 2 the anvil's height
  // is 206 pixels. Without a player the panel's height is used.
  const double y = at_anvil ? y_under_the_anvil * d.hf : PCD[Gui::panel_y] + below_panel_top * d.hf;
  return Rect::around({centre_x * d.wf, y}, rt::sprites().size(Spr::use_spr) * d.hud_unit() / 2);
}

}  // namespace mv
