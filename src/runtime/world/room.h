#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/colour.h"
#include "runtime/ids.h"
#include "runtime/math.h"

namespace rt {

class Surface;

/// A room's place in the room order.
enum class RoomId : int { none = -1 };

/// The part of the room that is shown, and where.
struct View {
  Vec2 position;
  Vec2 size;  ///< zero: the room's size
  Rect port;  ///< in window pixels; empty: the whole window. A surface is always filled whole.
  /// While this exists the view is drawn into it instead of the window. Its owner resets the
  /// pointer if it dies before the room does.
  const Surface* surface = nullptr;

  Rect area() const { return Rect::at(position, size); }
  Vec2 centre() const { return position + size / 2; }
};

struct Placement {
  ObjectId object = ObjectId::none;
  Vec2 at;
};

struct Room {
  std::string name;
  Vec2 size;
  View view;                         ///< as it is on entering
  std::optional<Colour> background;  ///< none: the view's target is not cleared
  std::vector<Placement> instances;  ///< made in this order, each with its create event
  std::function<void()> on_enter;    ///< runs once they are made

  Rect bounds() const { return Rect::at({}, size); }
};

}  // namespace rt
