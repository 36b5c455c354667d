#pragma once

// What cuts holes in the darkness.

#include "effects/walls.h"

namespace mv {

/// A light, centred on the cell whose corner it stands on.
class glow_basic : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::glow_basic;

  Vec2 glow_centre() const { return position() + half_cell + Vec2{glow_x, glow_y}; }

  double lummy = 1;  ///< its size
  double glow_x = 0;
  double glow_y = 0;
  double glow_alpha = 1;
};

/// A light that also colours what it falls on.
class glow_color_basic : public glow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::glow_color_basic;

  Colour glow_color = Col::white;
};

/// A light without a picture, which shines even from out of view.
class invisible_light : public activate_basic {
 public:
  static constexpr rt::ObjectId object = Obj::invisible_light;

  double glow = 1;  ///< the scale of its hole
};

/// The same, but it rests while out of view.
class nonactive_invisible_light : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::nonactive_invisible_light;

  double glow = 1;
};

}  // namespace mv
