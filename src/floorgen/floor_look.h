#pragma once

#include <vector>

#include "core/game.h"
#include "items/templates.h"

namespace mv {

/// A floor's visual switches.
struct GraphicsSwitches {
  bool mist = true;
  bool shadow = true;        ///< lights cut holes in the darkness
  bool sanity_drain = true;  ///< the player loses sanity on cells without ground
  bool torches_lit = true;
  bool edge_exits = false;  ///< the map's edges lead to other maps
  int torch = 0;            ///< the particle type of the torch flames
};

/// What a floor is made of and who lives there.
struct FloorLook {
  int default_ground = 0;
  int default_walls = 0;
  rt::SoundId default_music = rt::SoundId::none;
  GraphicsSwitches graphics_controller;
  std::vector<entity_template> entity_list;  ///< the creatures that the generator may place
};
/// The look of the floor in play, as its controller set it from `Get_Genmap`.
inline FloorLook& floor_look() { return floor_state<FloorLook>(); }

FloorLook Get_Genmap(int floor_level, const EntityMap& templates);

}  // namespace mv
