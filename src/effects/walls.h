#pragma once

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

namespace mv {

/// Whatever derives from this keeps acting out of view.
class activate_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::activate_basic;
};

/// Whatever walking creatures steer round.
class obstacle_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::obstacle_basic;
};

/// The floor's walls, as one instance. It and its descendants stop walking, shots and sight.
class back_controller : public obstacle_basic {
 public:
  static constexpr rt::ObjectId object = Obj::back_controller;

  void on_create() override;
  /// The walls themselves show the decals and the water; a descendant shows its sprite.
  void on_draw() override;

  double bounce = 3;  ///< the recoil of a weapon that strikes it
};

/// A door or a prop in the way. Unlike the walls it rests while out of view.
class solid_basic : public back_controller {
 public:
  static constexpr rt::ObjectId object = Obj::solid_basic;
};

/// What the walls need of the drawing passes.
class FloorPainter {
 public:
  virtual ~FloorPainter() = default;
  virtual void draw_ground_layers() = 0;
  /// Lays the tiles of a cell and its neighbours again after its wall has gone.
  virtual void retile(Cell cell) = 0;
};

/// Gives the walls the collision shape of `mask_grid`.
void mask_to_room();
/// Opens a wall cell for as long as this visit lasts. The map's outer ring always stays, or the way
/// would lead off the map: false then, and where there is no wall.
bool remove_wall(Cell cell);

}  // namespace mv
