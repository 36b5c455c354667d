#pragma once

#include "core/basics.h"
#include "runtime/graphics/surface.h"

namespace mv {

class Draft;

/// The picture of the whole room, painted again only when something in view has changed.
class RoomPicture {
 public:
  /// Lays the tiles of the flagged cells in and near `view`, and repaints if need be.
  void update(Draft& draft, const Rect& view);
  void draw() const;
  void free() { canvas_.free(); }

 private:
  rt::Surface canvas_;
};

}  // namespace mv
