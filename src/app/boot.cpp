#include "app/boot.h"

#include <fmt/core.h>

#include <string>
#include <system_error>
#include <vector>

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
#include "render/slot_picture.h"
#include "runtime/files.h"
#include "runtime/host/host.h"
#include "runtime/image.h"
#include "runtime/input/input.h"
#include "runtime/options.h"
#include "runtime/random.h"
#include "runtime/world/world.h"
#include "title/classes.h"
#include "title/save_file.h"
#include "title/save_names.h"

namespace mv {
namespace {

constexpr auto save_folder_lock = "GAMESAVE.lock";

/// Where a copy of the game started with these options saves.
std::string save_folder_name(const rt::RuntimeOptions& options) {
  std::error_code unknown;
  return std::filesystem::absolute(options.storage / save_folder_lock, unknown)
      .parent_path()
      .string();
}

void Dungeon_Room_Init() {
  dungeon().Main_Dungeon = rt::world().add_room({
      .name = "dungeon",
      .size = corner_of({room_width_height, room_width_height}),
      .view = {.size = view_size, .port = display().bounds()},
      // Cleared each frame: where no tile covers, as in a hole, the frames before would smear.
      .background = Col::black,
      .instances = {{Obj::back_controller}, {Obj::controller}},
  });
}

/// The save, first, then the files that must lie beside it: its backup and the slots' pictures.
std::vector<rt::SaveSet::File> save_set() {
  std::vector<rt::SaveSet::File> files = {{save_file_name, rt::map_file_kind},
                                          {backup_file_name, rt::map_file_kind}};
  const rt::FileKind picture = rt::png_file_kind(slot_picture_side, slot_picture_side);
  for (int slot = 1; slot <= save_slots; ++slot)
    files.push_back({slot_picture_name(slot), picture});
  return files;
}

}  // namespace

SaveFolderClaim::SaveFolderClaim(const rt::RuntimeOptions& options)
    : set_(options.storage, save_folder_lock, save_set()) {
  switch (set_.own().state()) {
    case rt::FolderLock::State::held: return;
    case rt::FolderLock::State::held_elsewhere:
      rt::fatal_error_at_start(
          options,
          fmt::format("Morvane is already running in {}: close it before you start another.",
                      save_folder_name(options)));
    case rt::FolderLock::State::failed:
      // Then no copy can lock it, nor most likely write to it: the saves are at stake.
      rt::report_failure(fmt::format("The save folder {} cannot be locked: {}.",
                                     save_folder_name(options), set_.own().failure()));
      return;
  }
}

void SaveFolderClaim::delete_unfinished_writes() {
  // Nobody else writes here, so every temporary file of ours is left from a copy that died.
  if (set_.own().state() != rt::FolderLock::State::held) return;
  // The files that our writers leave temporary files of when they are cut short: the save, its
  // backup and the copies set aside, each slot's picture and world. `#` stands for a number.
  const struct {
    const char* files;
    int most;
  } written_here[] = {
      {save_file_name, 0},
      {backup_file_name, 0},
      {"GAMESAVE_unreadable.dat", 0},
      {"GAMESAVE_unreadable#.dat", 0},
      {"sav_#.png", save_slots},
      {"World #.dat", 0},
  };
  for (const auto& [files, most] : written_here) rt::delete_unfinished_writes(files, most);
  set_.delete_unfinished_writes();
}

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
