#pragma once

#include "effects/walls.h"

namespace mv {

class entity;

/// Fills a one-cell gap in a wall, and opens for good when a creature steps into its cell.
class door : public solid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::door;

  /// Without a wall on just two opposite sides it is gone when this returns.
  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_collisions() override;

  /// For the GUI pass: the padlock of a locked door near the player.
  void draw_door_lock() const;

  Cell cell;
  bool locked = false;  ///< clearing it unlocks the whole group at the next step
  bool open = false;
  int group_id = 0;  ///< the room whose doors share one lock

 protected:
  enum Alarm { block_sight, block_paths };

 private:
  enum class Orientation { horizontal, vertical };

  bool fit_into_wall();
  void unlock_group() const;
  /// True when the creature has spent a key on it.
  bool try_key(const entity& creature);
  void let_through(entity& creature);
  void clear_way() const;
  Vec2 padlock_offset(Vec2 viewer) const;

  Orientation orientation = Orientation::horizontal;
  bool was_locked = false;
};

class locked_door : public door {
 public:
  static constexpr rt::ObjectId object = Obj::locked_door;

  void on_create() override;
};

/// A marker that settles beside its cell, away from any wall, and may become a door there.
class hid_wall : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::hid_wall;

  void on_create() override;
  void on_alarm(int slot) override;

  bool is_wall = true;  ///< false: it becomes a door
};

}  // namespace mv
