#include "app/boot.h"

#include "core/display.h"
#include "core/dungeon.h"
#include "core/objects.h"
#include "core/progress.h"
#include "core/settings.h"
#include "effects/particles.h"
#include "items/definitions.h"
#include "items/inventory.h"
#include "items/treasure.h"
#include "render/shaders.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/random.h"
#include "runtime/world/world.h"
#include "title/classes.h"
#include "title/save_file.h"

namespace mv {
namespace {

void Dungeon_Room_Init() {
  dungeon().Main_Dungeon = rt::world().add_room({
      .name = "dungeon",
      .size = corner_of({room_width_height, room_width_height}),
      .view = {.size = view_size, .port = display().bounds()},
      .background = Col::black,
      .instances = {{Obj::back_controller}, {Obj::controller}},
  });
}

}  // namespace

rt::Room startup_room() {
  return {.name = "startup", .size = view_size, .on_enter = [] {
            Define_Globals();
            rt::world().goto_next_room();
          }};
}

void Define_Globals() {
  rt::input().cursor_visible = false;  // the reticle stands for it
  Settings_Init();
  progress().seed = rt::host().fresh_seed();
  rt::rng().reseed(progress().seed);
  Display_Init();

  Load_Game();  // after the defaults, which it overrides
  // Not sooner: a copy of the game that may not use this folder stops before writing to it.
  rt::start_debug_log();
  Dungeon_Room_Init();
  Shaders_Init();
  particle_system_init();

  Inventory_Init();
  Define_SSDefine(SSDefine_Playermaps);
  Food_Init();
  Synchronize_Particles_Init();
  Init_Treasure_Maps();
}

}  // namespace mv
