#pragma once

#include "effects/walls.h"

namespace mv {

/// Keeps a room dark until the player walks in, and then darkens everything else. The fog's pass
/// draws it. It is no object type of its own.
class RoomCover : public activate_basic {
 public:
  Rect inside;          ///< from the room's first cell to the corner of the wall beyond its last
  double inalpha = 1;   ///< the opacity of the cover over the room
  double outalpha = 0;  ///< and of the darkness round it
};

class hidden_room_controller : public RoomCover {
 public:
  static constexpr rt::ObjectId object = Obj::hidden_room_controller;
};

class guild_room_controller : public RoomCover {
 public:
  static constexpr rt::ObjectId object = Obj::guild_room_controller;
};

}  // namespace mv
