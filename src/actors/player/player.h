#pragma once

#include <optional>

#include "actors/creatures/entity.h"
#include "runtime/graphics/sprites.h"

namespace mv {

/// The creature that the user controls. Its stats come from the character record.
class player : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::player;
  static constexpr double full_health = 100;

  void on_create() override;
  void on_user_event(int number) override;
  void on_input() override;
  void on_step() override;
  void on_collisions() override;
  void on_draw() override;
  void on_hurt(const damage_carrier& carrier, double lost) override;
  void on_purse_touched() override;

  /// Uses the chosen hotbar item, unless a lock is being picked.
  void player_use_slot(double aim);
  /// One step at `myspeed` along a unit vector, sliding along walls. False when wholly blocked.
  bool check_move(Vec2 heading);
  /// Eats, pockets or collects something that it or its swing touches; passes over anything else.
  void gather(rt::Instance& found);
  /// For the controller's draw end: dresses it anew if the worn row has changed.
  void refresh_look();

  bool entering() const { return enter_trans; }

  bool refresh_sprite = true;        ///< the worn row has changed
  bool levelup = false;              ///< set it to grant a level; stays set while the glow shows
  std::optional<double> acid_spawn;  ///< ticks to the acid curse's next gift
  bool workaccess = false;           ///< an anvil is within reach
  bool close_candle = false;         ///< a wall torch is in or beside its cell

  double myspeed = 0;   ///< pixels a tick, along `pdir`
  double maxspeed = 0;  ///< what the controls ask for this step
  Vec2 last_step;       ///< the last move it tried, for the camera's look-ahead

 protected:
  std::optional<Stats> starting_stats() override;
  void come_alive() override {}
  void think() override {}
  void on_footstep(Vec2 at) override;
  void on_wall_slam() override;
  void on_touch_campfire() override;
  bool collects_coins() const override;

 private:
  void Player_Entering() { enter_trans = false; }
  void Player_Death_Check();
  void suffer_acid();
  void glow();
  void LevelUP();
  void lie_dead();
  void drain_sanity();
  void draw_glow() const;

  bool enter_trans = true;
  double level_incre = 0;  ///< the glow's frame
  double crazy_moves = 0;  ///< the heading of the mad walk
  bool lost_mind_ = false;
  rt::OwnedSprite sheet_;
};

/// Null while there is none.
player* the_player();

}  // namespace mv
