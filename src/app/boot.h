#pragma once

#include <string_view>

#include "runtime/world/room.h"

namespace mv {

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
