#include "app/floor_change.h"

#include "actors/inventory/bag.h"
#include "actors/objects/breakables.h"
#include "actors/player/player.h"
#include "app/teardown.h"
#include "core/dungeon.h"
#include "core/explored_code.h"
#include "core/progress.h"
#include "runtime/world/world.h"
#include "title/save_file.h"

namespace mv {
namespace {

constexpr int first_floor = 1;

int floor_beyond(Exit exit) {
  const int here = progress().floor_level;
  if (exit == Exit::stairs_down) return here + 1;
  return exit == Exit::stairs_up ? here - 1 : here;
}

/// A dead or mad player stays: its restart is coming, and a floor change would save it so.
bool fit_to_travel() {
  const player* hero = the_player();
  return hero != nullptr && !character().player_dead && character().sanity >= 0 &&
         hero->GS(Stat::health) > 0 && hero->GS(Stat::sanity) >= 0;
}

/// The meter hardly ever rises, so a character stored on the brink of madness would go mad again
/// moments after every restart that madness brought, for good.
void steady_the_mind(rt::Map& record) {
  constexpr double least_sanity = 25;
  rt::Value& meter = record[static_cast<int>(Stat::sanity)];
  meter = std::max(meter.number_or(Stats{}[Stat::sanity]), least_sanity);
}

}  // namespace

void DungeonFloors::Transition_Player(Exit exit) {
  // A floor half built or half torn down has no explored map worth storing.
  if (flow().show_loading || flow().tearing_down) return;
  const int destination = floor_beyond(exit);
  // The first floor's up stairs lead nowhere: the dungeon has no floor above it.
  if (destination < first_floor || !fit_to_travel()) return;

  close_inventory();  // a stack on the pointer would not be saved
  log_broken_props();
  Progress& run = progress();
  run.PLAYERMAP[explored_map_key(run.floor_level)] = convert_nmap(explored().new_grid);
  run.floor_level = destination;
  run.last_exit = exit;
  if (destination > run.max_depth) {
    run.max_depth = destination;
    ++run.Saldor;
  }
  Save_Game(run.PLAYERMAP);
  enter_dungeon();
}

void DungeonFloors::restart_room() {
  const player* hero = the_player();
  if (hero != nullptr && rt::is_true(hero->Estat[Stat::insane])) {
    steady_the_mind(progress().PLAYERMAP);
  }
  enter_dungeon();
}

void DungeonFloors::enter_dungeon() {
  Clean_Memory();
  rt::world().goto_room(dungeon().Main_Dungeon);
}

}  // namespace mv
