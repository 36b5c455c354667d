/*
 * Takes a floor or title apart before a room change and makes the change itself. Clean_Memory
 * first destroys instances, if there is a controller, and then clears the particles, caches and
 * grids they may still use.
 */
#include "app/teardown.h"

#include "actors/creatures/enemy_basic.h"
#include "actors/creatures/offscreen.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "core/registry.h"
#include "effects/particles.h"
#include "items/item_map.h"
#include "render/surfaces.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

bool goes_with_the_room(const rt::Instance& instance) {
  return multi_check(instance.object_index(), Obj::controller, Obj::player, Obj::back_controller,
                     Obj::overlay_controller);
}

void destroy_floor_instances() {
  // Wakes sleeping instances so that the loops below reach them too.
  rt::world().activate_all();
  for (enemy_basic& foe : rt::instances_of<enemy_basic>()) {
    // Set on every foe before the first destroy, so that destroy events find the flags in place.
    foe.nopoints = true;
    foe.show_death = false;
  }
  for (rt::Instance& instance : rt::instances_of(rt::any_object)) {
    // The exempt objects are left for the room change to remove.
    if (!goes_with_the_room(instance)) instance.destroy();
  }
}

void wipe_floor_grids() {
  Dungeon& floor = dungeon();
  floor.sanity_grid.fill(0);
  floor.mask_grid.fill(0);
  floor.mm_grid.fill(Col::blue);
  grid_array_wipe(floor.tiles, Tile::none);
  floor.dungeon_mask = {};
  Torch_Array_Clear(vacant_cell);
}

}  // namespace

void Clean_Memory() {
  // Raised before anything is destroyed, so that code run by the teardown can tell it from play.
  flow().tearing_down = true;
  // The instances go first, while all that their destroy events read is still there.
  if (rt::any_of(Obj::controller)) {
    destroy_floor_instances();
    Surfaces_Free();
  }
  particle_system_reset();
  decals().SurfPartCache.clear();
  wipe_floor_grids();
  Item_Map_Cleaner();
  Garbage_Collector();
}

void choose_room(rt::RoomId room) {
  rt::gfx().set_filter(rt::Filter::point);
  rt::world().goto_room(room);
}

void next_room() {
  rt::gfx().set_filter(rt::Filter::point);
  rt::world().goto_next_room();
}

}  // namespace mv
