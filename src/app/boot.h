#pragma once

#include <string_view>

#include "runtime/save_set.h"
#include "runtime/world/room.h"

namespace rt {
struct RuntimeOptions;
}

namespace mv {

/// Each copy of the game writes the whole save file, and so would undo what another copy stored
/// meanwhile: one copy at a time owns the folder, and the folder that its save links into, for as
/// long as this lives, and the save set is fixed here for the run. Claim it before the runtime, so
/// that a copy that may not play opens no window over the one that does.
class SaveFolderClaim {
 public:
  /// Throws `rt::FatalError` where another copy owns the folder, once the player has been told.
  explicit SaveFolderClaim(const rt::RuntimeOptions& options);

  /// Deletes the temporary files that writes cut short left in the folder, where it is ours. Needs
  /// the runtime, and must come before anything in the folder is read.
  void delete_unfinished_writes();

 private:
  rt::SaveSet set_;
};

/// The first room: it runs `Define_Globals` and passes on to the next.
rt::Room startup_room();

/// Sets up everything that lasts until the program ends.
void Define_Globals();

/// Who made the music and the sounds, a line each.
constexpr std::string_view Credit_Init() {
  return "title_music (Morvane) by the Morvane authors#"
         "dungeon_music (Moss and Torchlight) by the Morvane authors#"
         "Footsteps by the Morvane authors#"
         "Blades and bowstrings by the Morvane authors";
}

}  // namespace mv
