#include "app/boot.h"

#include <fmt/core.h>

#include <optional>

#include "core/display.h"
#include "core/dungeon.h"
#include "core/objects.h"
#include "core/progress.h"
#include "core/settings.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "items/definitions.h"
#include "items/inventory.h"
#include "items/treasure.h"
#include "render/shaders.h"
#include "runtime/file_lock.h"
#include "runtime/files.h"
#include "runtime/host/host.h"
#include "runtime/image.h"
#include "runtime/input/input.h"
#include "runtime/random.h"
#include "runtime/world/world.h"
#include "title/classes.h"
#include "title/save_file.h"

namespace mv {
namespace {

/// Each copy of the game writes the whole save file, and so would undo what another copy stored
/// meanwhile: one copy at a time owns the folder, from start-up to its end.
struct SaveFolder {
  std::optional<rt::FileLock> lock;
};

constexpr auto save_folder_lock = "GAMESAVE.lock";

/// The files that our writers leave temporary files of when they are cut short: the save, its
/// backup and the copies set aside, each slot's picture and world, with the kind each is written
/// as. Nothing else named like them.
constexpr struct {
  const char* files;
  rt::FileKind kind;
} written_here[] = {
    {save_file_name, rt::map_file_kind},
    {backup_file_name, rt::map_file_kind},
    {"GAMESAVE_unreadable.dat", rt::map_file_kind},
    {"GAMESAVE_unreadable[0-9]*.dat", rt::map_file_kind},
    {"sav_[0-9]*.png", rt::png_file_kind},
    {"World [0-9]*.dat", {}},
};

std::string save_folder_name() {
  std::error_code unknown;
  return std::filesystem::absolute(rt::storage_path(save_folder_lock), unknown)
      .parent_path()
      .string();
}

void claim_save_folder() {
  std::optional<rt::FileLock>& lock = run_state<SaveFolder>().lock;
  if (lock) return;  // clearing the game runs start-up again
  lock.emplace(save_folder_lock);
  switch (lock->state()) {
    case rt::FileLock::State::held:
      // Nobody else writes here, so every temporary file of ours is left from a copy that died.
      for (const auto& [files, kind] : written_here) rt::delete_unfinished_writes(files, kind);
      return;
    case rt::FileLock::State::held_elsewhere:
      rt::fatal_error(
          fmt::format("Morvane is already running in {}: close it before you start another.",
                      save_folder_name()));
    case rt::FileLock::State::failed:
      // Then no copy can lock it, nor most likely write to it: the saves are at stake.
      rt::report_failure(fmt::format("The save folder {} cannot be locked: {}.", save_folder_name(),
                                     lock->failure()));
      return;
  }
}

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
  claim_save_folder();                 // before anything in it is read
  rt::input().cursor_visible = false;  // the reticle stands for it
  Settings_Init();
  progress().seed = rt::host().fresh_seed();
  rt::rng().reseed(progress().seed);
  Display_Init();

  Load_Game();  // after the defaults, which it overrides
  // Not sooner: a copy of the game that may not use this folder stops before writing to it.
  if (const std::optional<std::string> trouble = rt::start_debug_log()) {
    pop_message(*trouble, Col::orange);
  }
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
