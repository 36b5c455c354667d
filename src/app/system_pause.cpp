/*
 * Reacts to the host pausing the game: the floor loses focus, the inventory opens and an alarm
 * keeps checking until the host resumes, when surfaces and map are painted again.
 */
#include "app/system_pause.h"

#include "actors/inventory/bag.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/grids/grid_tools.h"
#include "core/progress.h"
#include "core/settings.h"
#include "render/surfaces.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// Some systems need a moment before surfaces can be made again.
void check_back(bool slowly) {
  constexpr double slow_ticks = 36;
  flow().Dalarm[ControllerAlarm::regain_focus] = slowly ? slow_ticks : 1;
}

}  // namespace

void Pause_Check() {
  if (!rt::host().is_paused()) return;
  FloorFlow& floor = flow();
  floor.focused = false;
  // Left out when the game is already held or the player is dead.
  if (!floor.Paused && !floor.inventory_enabled && !character().player_dead) open_inventory();
  check_back(settings().os_base == Platform::touch);
}

void return_from_pause() {
  if (rt::host().is_paused()) return check_back(rt::host().os() != rt::Os::windows);
  if (flow().focused) return;

  flow().focused = true;
  Refresh_Surfaces();
  ExploredMap& map = explored();
  // Marks the cells that have been seen as due for drawing and leaves the unseen ones alone.
  grid_replace_grid(map.drawn_grid, Paint::due, map.new_grid, unseen, Match::different);
  map.minimap_refresh = true;
}

}  // namespace mv
