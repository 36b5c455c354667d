#pragma once

#include "floorgen/floor_plan.h"

namespace mv {

/// Where each edge of a floor has its way out: a row on the right and left, otherwise a column.
struct EdgeExits : EnumArray<Side, int, 4> {};
inline EdgeExits& exits() { return floor_state<EdgeExits>(); }

/// Anywhere clear of the corners.
EdgeExits random_exits(rt::Random& random);

/// Codes of the overlay layer.
namespace OverlayCode {
inline constexpr int corridor_side = 36;
inline constexpr int corridor = 37;
}  // namespace OverlayCode

/// Chooses the exits anew, cuts a corridor inward from each and marks the player's start past the
/// one that is entered. The choice depends on the run seed and the walls, not on the floor number.
void Overworld_Exits(FloorPlan& plan, EdgeExits& chosen = exits());

/// Marks the player's start just inside the edge opposite the one left by. Stairs mark nothing.
void Place_Player_Exit(Exit left_by, Grid<int>& creatures, const EdgeExits& ways_out = exits());

/// The edge over which someone at that room point has walked, if any.
std::optional<Exit> edge_crossed(Vec2 position);
/// On a floor whose edges lead on, takes the player over the edge that it has reached.
void Player_Exit();

}  // namespace mv
