#pragma once

#include <optional>

#include "actors/creatures/actor.h"
#include "actors/creatures/facing.h"
#include "actors/creatures/figure.h"
#include "actors/creatures/mind.h"
#include "core/objects.h"
#include "effects/lights.h"

namespace mv {

class currency_basic;
struct damage_carrier;

struct Status {
  static constexpr double just_lit = 1;

  bool dazed = false;
  double burning = 0;    ///< ticks burnt so far, from 1
  double paralysed = 0;  ///< ticks so far, from 1
  double poisoned = 0;   ///< ticks left
  bool frozen = false;
  bool asleep = false;
};

/// Every living thing on a floor. As it stands it has a mind of its own; the player overrides the
/// hooks at the bottom.
class entity : public Actor, public flame_bearer {
 public:
  static constexpr rt::ObjectId object = Obj::entity;
  static constexpr double wading_depth = 1.5;
  static constexpr int spell_ready_alarm = 1;  ///< a frame alarm, for `enemy_spellcast`

  /// Without a template it reports that and is gone when this returns.
  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;
  void on_user_event(int number) override;
  void on_step() override;
  void on_collisions() override;
  void on_end_step() override;
  void on_draw() override;

  bool is_player() const { return object_index() == Obj::player; }
  /// Awake, and neither dazed, frozen nor stunned.
  bool is_entity_active() const {
    return !status.asleep && !status.dazed && !status.frozen && !melee_hit;
  }
  /// An exact diagonal leaves the facing as it is.
  void face_direction(double angle) {
    square_direction = strict_facing(angle).value_or(square_direction);
  }
  /// The frame of its sheet that shows it now.
  int sheet_frame(Side facing) const;
  /// Call it after changing `Estat.held_item` or `Estat.shield`.
  void set_onhand();

  void stun_for(double ticks);
  void show_health();
  void Status_Wake_Up();
  /// Sets it burning, or starts the burn over, if it is flammable.
  void Light_Me();
  /// Pockets a coin, unless that is still bouncing.
  void collect(currency_basic& coin);

  /// A hit has landed and taken `lost` health. `Deal_Damage` calls it last.
  virtual void on_hurt(const damage_carrier& carrier, double lost);
  /// Coins were picked up or knocked out.
  virtual void on_purse_touched() {}

  // Motion, in pixels per tick.
  double anchored_speed = 0;  ///< of a knockback or a push, along `direction`
  double base_friction = 0.3;
  Vec2 lunge;            ///< x_motion and y_motion: added at the end of the step
  double espeed = 1.25;  ///< how fast it can walk this step
  double gbugs = 1;      ///< slows the player while a grapple bug clings
  double pdir = 0;       ///< its heading
  Side square_direction = Side::right;

  // Where it stands.
  Cell cell;
  Cell home;     ///< the cell that the floor's generator put it on
  double z = 0;  ///< `wading_depth` in water and lava
  bool is_submerged = false;

  // Harm.
  bool melee_hit = false;  ///< in hit-stun
  bool true_hit = false;   ///< and that from a landed hit
  bool drawing_health = false;
  bool show_death = true;  ///< false: its removal shows and drops nothing
  Colour blood_color = Col::red;
  Status status;

  bool is_shadow = false;
  Mind mind;
  Figure figure;

 protected:
  /// Its template's stats, if it has one.
  virtual std::optional<Stats> starting_stats();
  /// At creation: gives it its sheet, its orders and its foes.
  virtual void come_alive();
  /// Each step: target, behaviour, death, and fading behind walls.
  virtual void think();
  virtual void on_footstep(Vec2 /*at*/) {}
  virtual void on_wall_slam() {}
  virtual void on_touch_campfire() { Light_Me(); }
  virtual bool collects_coins() const { return true; }

 private:
  bool Init_Stats();
  void slide();
  void sway_held_item();
  void shed_aura() const;
  void find_footing();
  void wade();
  void Entity_Footprint();
  void review_target();
  void jostle();
  void Entity_Death();
  void fade_behind_walls();
  void squash_and_stretch();
  void Init_Status_Effects() { status = {}; }
  void Status_Effects();
  void touch_fire();
  void collect_coins();
  void touch_walls();
  void slam();

  bool on_right_foot_ = false;
  double death_twirl = 0;
};

/// The player as a creature; null while there is none.
entity* player_entity();

/// Wakes every hostile creature that was culled out of view.
void Recalculate_Enemy_Stats();
constexpr double EXP_Formula(double a, double b, double c) { return a / b * c * 0.128; }

}  // namespace mv
