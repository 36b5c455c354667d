#pragma once

#include <optional>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

/// Where the floor in play lies in the overworld.
struct Whereabouts {
  Cell world_cell;            ///< World_X and World_Y
  std::optional<Cell> guild;  ///< the guild town's cell; none while there is no overworld

  bool at_guild() const { return world_cell == guild; }
};
inline Whereabouts& whereabouts() { return run_state<Whereabouts>(); }

}  // namespace mv
