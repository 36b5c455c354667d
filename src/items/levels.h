#pragma once

#include <span>
#include <string_view>

#include "runtime/ids.h"

namespace mv {

/// Room shapes by the numbers of their scripts, which is how a level profile names them.
enum class RoomShape {
  triangle = 405,
  big_room = 406,
  small_room = 407,
  poly_room = 408,
  cross = 421,
  L = 422,
  circle = 423,
};

struct ShapeTickets {
  RoomShape shape;
  int tickets = 0;
};

/// What a floor is packed with.
struct LevelProfile {
  int Max_Rooms = 0;
  std::span<const ShapeTickets> shapes;
};

/// A room kind's tickets, out of a hundred.
struct RoomListEntry {
  std::string_view Base_Room;
  int Sparcity = 0;
};

/// The rooms, look and sound shared by a stretch of floors.
struct level_record {
  LevelProfile Level_Profile;
  std::span<const RoomListEntry> Room_List;
  int Ground = 0;  ///< a tile code
  int Wall = 0;    ///< a tile code
  rt::SoundId Music = rt::SoundId::none;
  int Torch = 0;  ///< the particle type of the torch flames
  bool Mist = true;
  bool Shadow = true;  ///< lights cut holes in the darkness
  bool Torches_Lit = true;
};

inline constexpr int floors_per_level = 10;

/// Floors below the last level go on using it.
const level_record& level_of_floor(int floor_level);

}  // namespace mv
