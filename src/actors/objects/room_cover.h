#pragma once

#include "effects/walls.h"

namespace mv {

/// Keeps a room dark until the player walks in, and then darkens everything else. The fog's pass
/// draws it. It is no object type of its own.
class RoomCover : public activate_basic {
 public:
  void on_create() override;
  void on_alarm(int /*slot*/) override { survey(); }
  void on_step() override;

  /// From the room's inner top-left corner (x1, y1) to the corner (x2, y2) of the first wall
  /// cells right of and below it.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rect box() const { return Rect::between({x1, y1}, {x2, y2}); }
  double inalpha = 1;   ///< the opacity of the cover over the room
  double outalpha = 0;  ///< and of the darkness round it

 protected:
  /// The room's cells, from the one that the cover was made on to the walls right of and below it.
  Region room() const;
  bool holds_player() const;

 private:
  void survey();
};

/// It also barricades the ways in, and takes the camera while the player is inside.
class hidden_room_controller : public RoomCover {
 public:
  static constexpr rt::ObjectId object = Obj::hidden_room_controller;

  void on_alarm(int slot) override;
  void on_step() override;
};

class guild_room_controller : public RoomCover {
 public:
  static constexpr rt::ObjectId object = Obj::guild_room_controller;
};

}  // namespace mv
