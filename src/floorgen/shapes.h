#pragma once

#include <optional>
#include <vector>

#include "floorgen/rooms.h"
#include "items/levels.h"
#include "runtime/random.h"

namespace mv {

/// One side of a shape's box: drawn from `least` to `most`, and never grown beyond `cap`.
struct SideLength {
  int least = 1;
  int most = 1;
  int cap = 10;
};
enum class Growth { none, random };

/// An empty box of random size.
Shape rs_basic(SideLength width, SideLength height, Growth growth, rt::Random& random);

Shape rs_big_room(rt::Random& random);
Shape rs_small_room(rt::Random& random);
Shape rs_circle(rt::Random& random);

using ShapeMaker = Shape (*)(rt::Random& random);

/// The routine of a room-shape script. Throws `GenerationError` for a number that names none.
ShapeMaker shape_script(RoomShape number);

/// The shapes that a floor is packed with.
struct RoomProfile {
  struct Row {
    ShapeMaker make;
    int tickets = 0;
  };

  int max_rooms = 0;
  std::vector<Row> rows;
};
/// A level's profile, which gives its shapes by number, with the routines of those shapes.
RoomProfile room_profile(const LevelProfile& level);
RoomProfile Get_Room_Profile(int floor_level);

/// Draws a shape by tickets, among which is one blank. Throws `GenerationError` when the blank is
/// the only one.
std::optional<Shape> Get_Tarvik_Room(const RoomProfile& profile, rt::Random& random);

/// One cell toward any side: a coin for the axis, then a coin for the way along it.
inline Cell random_step(rt::Random& random) {
  const int sideways = random.whole(1);
  const int way = 2 * random.whole(1) - 1;
  return Cell{sideways, 1 - sideways} * way;
}

/// Slides shapes out from the middle of the map until each finds room, or the map is full.
RoomTable pack_rooms(const RoomProfile& profile, rt::Random& random);

}  // namespace mv
