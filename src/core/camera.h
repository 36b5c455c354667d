#pragma once

#include <deque>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

struct Camera {
  Handle<> view_target;  ///< empty: the player, to whom the camera returns when its target is gone
  Vec2 viewlock;         ///< where the view stood when the inventory opened
  std::deque<double> view_point_list;  ///< recent random offsets, x and y in turn

  bool follows_player() const { return view_target.empty(); }
};
inline Camera& camera() { return floor_state<Camera>(); }

/// What the camera needs to know of the player.
struct PlayerMotion {
  Vec2 position;
  Vec2 step;               ///< this frame's displacement
  double speed_share = 0;  ///< of the speed stat
  bool entering = false;   ///< still arriving on the floor
};

/// One step toward the player, leaning to the pointer or looking ahead. Run after it has moved.
void view_follow(const PlayerMotion& player);
/// One step toward a scene's target, or the dead player.
void view_follow(Handle<> target);

/// Centres the view on the player at once.
void view_center();
void teleport(rt::Instance& self, Vec2 to);

void View_Inventory_Wobble_Init();
/// Lets the view drift while the inventory is open. True when it moved this frame.
bool View_Inventory_Wobble();

/// A pointer's room position. On Windows every number means the mouse.
Vec2 dmouse(int pointer = 0);
inline double dmouse_x(int pointer = 0) { return dmouse(pointer).x; }
inline double dmouse_y(int pointer = 0) { return dmouse(pointer).y; }

}  // namespace mv
