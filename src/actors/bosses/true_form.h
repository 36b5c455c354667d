#pragma once

// The plant boss's last stage, and what it leaves behind.

#include "actors/bosses/flora_part.h"

namespace mv {

class TFD_tongue;

/// The cinema bars slide in at this speed as the plant dies, and out again after.
inline constexpr double death_scene_bar_speed = 0.75;

/// A great maw at the root. Only its tongue can be hurt.
class True_Flora_Demora : public JawedPart {
 public:
  static constexpr rt::ObjectId object = Obj::True_Flora_Demora;

  True_Flora_Demora();
  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;

  /// Its tongue has touched something.
  void close_soon();
  void start_dying() { wither(); }
  /// A flower head has died, and it follows shortly.
  void outlive_head();

 private:
  enum Alarm { die = first_free_alarm };

  void act() override;
  void touch() override;
  int mouth_interval() override;

  void True_FD_Step();
  void work_tongue(TFD_tongue& tongue);
  void writhe();
  void end_death_scene();

  Handle<TFD_tongue> tongue_;
  double stretch = 0;  ///< added to the tongue's length scale
  double t_reach = 0;  ///< pixels to the tongue's base
  double waggy = 0;    ///< a phase, in degrees
};

/// Once struck it is harmless, and proof against strikes, until it has been drawn in.
class TFD_tongue : public FloraPart {
 public:
  static constexpr rt::ObjectId object = Obj::TFD_tongue;

  TFD_tongue();

  bool healthy() const { return sprite_index == Spr::flora_tongue_spr; }
  void heal() { sprite_index = Spr::flora_tongue_spr; }

  Handle<True_Flora_Demora> mouth;

 private:
  void touch() override;
  void take_strike();
  void recoil();
  void defeat_plant();
};

class Flora_Ghost : public Holdable {
 public:
  static constexpr rt::ObjectId object = Obj::Flora_Ghost;

  void on_create() override;

 private:
  void act() override;
};

}  // namespace mv
