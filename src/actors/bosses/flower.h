#pragma once

// The plant boss as it is first met: a flower head guarded by five leaves.

#include <vector>

#include "actors/bosses/flora_part.h"

namespace mv {

/// Open to a strike only while it unfurls. The first draws it in, the second kills it.
class FD_leaf : public VinePart {
 public:
  static constexpr rt::ObjectId object = Obj::FD_leaf;

  FD_leaf();
  void on_create() override;
  void on_alarm(int slot) override;
  void on_animation_end() override { image_index = image_speed = 0; }

  /// Brings it back out, unless it is dying. True when it came.
  bool recover();

  int hit = 0;  ///< strikes taken
  bool retracting = false;

 private:
  enum Alarm { unfurl, die };

  void act() override;
  void touch() override;
  void take_strike();

  double wag = 0;  ///< a phase, in degrees
  double wag_rate = 15;
};

/// Runs the fight up to the rise of the true form, and then swings about to guard it.
class Flora_Demora : public JawedPart {
 public:
  static constexpr rt::ObjectId object = Obj::Flora_Demora;

  enum class Stage { rooted, sweeping, twinned, beaten };

  Flora_Demora();
  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;

  /// The true form's health is gone.
  void succumb();

  Stage stage = Stage::rooted;

 private:
  enum Alarm { stage_check = first_free_alarm, sprout, die };

  void act() override { Flora_Demora_Step(); }
  void touch() override;
  int mouth_interval() override;

  void grow_leaves();
  void check_stage();
  void raise_true_form();
  void Flora_Demora_Step();
  void follow_stage();
  void hold_death_scene();
  void rouse();
  void shed_spores() const;
  void spit();
  void sway();

  std::vector<Handle<FD_leaf>> leaves_;
  bool roused_ = false;  ///< its music has begun
  double xang = 0;       ///< the wobble's two phases, in degrees
  double yang = 0;
  double zang = 0;  ///< and that of the open mouth's pulse
};

class dead_flower : public Holdable {
 public:
  static constexpr rt::ObjectId object = Obj::dead_flower;

  void on_create() override { image_speed = wilting_speed; }
};

}  // namespace mv
