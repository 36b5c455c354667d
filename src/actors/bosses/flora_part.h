#pragma once

// What the parts of the plant boss have in common. None of these is an object type of its own.

#include <optional>

#include "actors/creatures/damage_carrier.h"
#include "asset_numbers.h"
#include "core/objects.h"

namespace mv {

/// The plant counts frames, not ticks, so it has to be held while game time is frozen: its alarms,
/// motion and animation are put aside, and it neither acts nor touches anything.
class Holdable : public rt::Instance {
 public:
  void on_begin_step() final;
  void on_step() final;
  void on_collisions() final;

 protected:
  virtual void act() {}
  virtual void touch() {}

 private:
  struct Momentum {
    double speed;
    double image_speed;
    std::array<int, alarm_count> alarm;
  };
  std::optional<Momentum> held_;
};

/// A part that hurts every creature.
class FloraPart : public Holdable, public damage_carrier {
 protected:
  explicit FloraPart(double harm);

  /// True when it touches any creature, hurt or not.
  bool strike_creatures();
  /// Whether a weapon touches it.
  bool struck() const;
  /// The point so far along its angle.
  Vec2 ahead(double distance) const { return position() + rt::along(image_angle, distance); }
  void turn_toward_player();
};

/// A part on the end of a vine that swings round the root, stretching out and back.
class VinePart : public FloraPart {
 public:
  void on_create() override { root = position(); }
  void on_draw() override;

  Vec2 root;
  double reach_angle = 0;       ///< the vine's direction
  double reach = 0;             ///< the stretch's phase: shortest at 90 degrees, longest at 270
  double maxreach = 0;          ///< pixels
  double stretching_speed = 0;  ///< of `reach`
  double rotating_speed = 0;    ///< of `reach_angle`

 protected:
  using FloraPart::FloraPart;

  static constexpr double slackening = 0.99;  ///< what is left of `reach` after a step

  Vec2 vine_end() const;

  rt::SpriteId vine = Spr::flora_vine_spr;
  int vine_cyc = 0;  ///< the vine's frame
  double vthick = 1;
};

/// A part with jaws that open now and then, gape a while and shut.
class JawedPart : public VinePart {
 public:
  void on_create() override;
  void on_alarm(int slot) override;
  void on_animation_end() override;

  bool mouth_open() const { return sprite_index == looks_.open; }
  bool withered() const { return sprite_index == looks_.dying; }

 protected:
  enum Alarm { close_mouth, open_mouth, first_free_alarm };
  struct Looks {
    rt::SpriteId opening, open, dying;
  };

  JawedPart(double harm, const Looks& looks) : VinePart(harm), looks_(looks) {}

  /// `least` frames and up to `most_beats` half seconds more.
  static int random_wait(int least, int most_beats);
  /// Frames from one opening of the mouth to the next.
  virtual int mouth_interval() = 0;
  void snap_shut();
  /// For good: the jaws stop, and it and its vine look dying.
  void wither();

 private:
  void show(rt::SpriteId sprite, double frame, double frames_per_step);

  Looks looks_;
};

/// Frames a step of everything that wilts.
inline constexpr double wilting_speed = 0.2333;
/// To either side of where a part points, for what it sprays and spits.
inline constexpr double spray_fan = 30;

}  // namespace mv
