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

 protected:
  /// For a light that stands on its own centre.
  void shine_from_position() { glow_x = glow_y = -half_cell.x; }
};

/// A light that also colours what it falls on.
class glow_color_basic : public glow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::glow_color_basic;

  Colour glow_color = Col::white;
};

/// A lantern whose light follows its swing.
class lantern_tentacle : public glow_color_basic {
 public:
  static constexpr rt::ObjectId object = Obj::lantern_tentacle;

  void on_create() override;
  void on_step() override;

 private:
  double swing_index = 11;  ///< degrees
};

/// Two wall candles that drip now and then.
class candles : public glow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::candles;

  void on_create() override;
  void on_alarm(int slot) override;

 private:
  void await_drip();
};

class flame;

/// What a flame may ride on. It knows its flame until that goes out.
struct flame_bearer {
  Handle<flame> S;
};

/// Rides on its owner, and goes out with it.
class flame : public glow_basic {
 public:
  static constexpr rt::ObjectId object = Obj::flame;

  void on_create() override;
  void on_destroy() override;
  void on_end_step() override;

  Handle<> M;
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
