/*
 * Fits a door into a gap between two walls and keeps the wall layer, the path grid and its own
 * solidity in step with whether it is open. An alarm writes the wall tile shortly after creation,
 * and `clear_way` removes it when the door opens or is destroyed. Unlocking goes through `locked`:
 * the next step sees it differ from `was_locked` and spreads the change to the group. A `hid_wall`
 * moves one cell up and can turn into such a door.
 */
#include "actors/objects/door.h"

#include <algorithm>

#include "actors/creatures/entity.h"
#include "actors/inventory/bag.h"
#include "actors/objects/lockpicking.h"
#include "actors/weapons/swing.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/grids/grid_tools.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "floorgen/edit_log.h"
#include "runtime/collision/collisions.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr int settle_frames = 2;  // until the floor round it is built
constexpr int block_paths_frames = 10;
constexpr double sound_priority = 5;

Grid<int>& wall_layer() { return dungeon().tiles[Layer::wall]; }

Rect box_of(Cell cell) { return Rect::around(centre_of(cell), half_cell); }

}  // namespace

void door::on_create() {
  solid_basic::on_create();
  image_speed = 0;
  // Taken before `fit_into_wall` shifts the position, so later grid access goes by the cell and
  // not by where the sprite ended up.
  cell = nearest_cell(position() / cell_size);
  if (!fit_into_wall()) return destroy();
  // The decoration tile holds the group as a negative number: -3 there gives group 3.
  group_id = -safe_grid_get(dungeon().tiles[Layer::decoration], cell);
  alarm[block_sight] = settle_frames;
}

bool door::fit_into_wall() {
  constexpr Vec2 horizontal_shift{0, 1}, vertical_shift{6, -6};
  // Adds two comparisons, so each pair of sides counts 0, 1 or 2 walls. A gap needs 2 on one pair
  // and 0 on the other; a corner counts 1 and 1, fails, and `on_create` destroys the door.
  const auto walls_at = [&](Side one, Side other) {
    return (safe_grid_get(wall_layer(), cell + cardinal_direction[one]) != Tile::none) +
           (safe_grid_get(wall_layer(), cell + cardinal_direction[other]) != Tile::none);
  };
  const int beside = walls_at(Side::left, Side::right);
  const int above_and_below = walls_at(Side::up, Side::down);

  if (beside == 2 && above_and_below == 0) {
    mask_index = Spr::door_horizontal_mask;
    move_by(horizontal_shift);
    return true;
  }
  if (beside == 0 && above_and_below == 2) {
    orientation = Orientation::vertical;
    sprite_index = Spr::door_vertical_spr;
    mask_index = Spr::door_vertical_mask;
    move_by(vertical_shift);
    return true;
  }
  return false;
}

void door::on_destroy() { clear_way(); }

void door::clear_way() const {
  // Only a closed-door tile is erased, so a real wall in the cell stays when a door that didn't
  // fit is destroyed.
  if (safe_grid_get(wall_layer(), cell) == Tile::closed_door) wall_layer()[cell] = Tile::none;
  if (safe_grid_get(dungeon().mask_grid, cell) == 0) dungeon().MPGrid.free(cell);
}

void door::on_alarm(int slot) {
  // A door opened or unlocked before these run would otherwise block sight or paths for good.
  if (slot == block_sight && !open) safe_grid_set(wall_layer(), cell, Tile::closed_door);
  if (slot == block_paths && locked) dungeon().MPGrid.block(cell);
}

void door::on_step() {
  constexpr double depth_offset = 12;
  constexpr double key_reach = 2;
  // Has to come before `was_locked` is updated, or the change would be lost. A locked door that
  // other code opens loses its lock further down and unlocks its group one step later.
  if (was_locked && !locked) unlock_group();
  was_locked = locked;
  depth = -y + depth_offset;
  if (open) locked = false;

  for (entity& creature : rt::all_hits<entity>(box_of(cell).grown(key_reach))) {
    if (!locked) {
      let_through(creature);
    } else if (try_key(creature)) {
      return;
    }
  }
}

void door::unlock_group() const {
  rt::world().activate(Obj::door);
  for (door& member : rt::instances_of<door>()) {
    if (member.group_id != group_id) continue;
    // Clearing `was_locked` as well keeps each member from running this again on its own step.
    member.locked = member.was_locked = false;
    add_savable_edit(corner_of(member.cell), Layer::object, code_of(Obj::door));
    dungeon().MPGrid.free(member.cell);
  }
}

bool door::try_key(const entity& creature) {
  if (!creature.is_player() || !pull_item(Item::key)) return false;
  Define_Equipment();
  locked = false;
  Saudio_play_sound_at(Snd::unlock_snd, centre_of(cell), sound_priority);
  return true;
}

void door::let_through(entity& creature) {
  constexpr double reach = 0.5;
  constexpr Vec2 passage{8, 6};  // from the cell's corner
  constexpr double pull = 0.15;  // a tick
  // This reach of 0.5 is shorter than the 2 in `on_step`, so a key works from slightly further off
  // than the door opens.
  if (!hits(box_of(cell).grown(reach), creature)) return;

  if (!open) {
    open = true;
    image_index = 1;
    collidable = false;
    clear_way();
    Saudio_play_sound_at(Snd::door_open_snd, centre_of(cell), sound_priority);
    return;
  }
  const Vec2 drawn_in = dlerp(creature.position(), corner_of(cell) + passage, pull, time_factor());
  // Only the axis along the wall is pulled, which lines the creature up with the gap and leaves
  // its movement through it alone.
  if (orientation == Orientation::horizontal) {
    creature.x = drawn_in.x;
  } else {
    creature.y = drawn_in.y;
  }
}

void door::on_collisions() {
  if (!locked) return;
  for (const melee_weapon_basic& swing : rt::touching<melee_weapon_basic>(*this)) {
    if (swing.sprite_index == Spr::Lockpick_spr && swing.M.is_player()) start_picking(*this);
  }
}

Vec2 door::padlock_offset(Vec2 viewer) const {
  constexpr Vec2 above{8, -8}, below{8, 22}, left{-8, 8}, right{8, 8};
  if (orientation == Orientation::horizontal) return viewer.y < y ? above : below;
  return viewer.x < x + 1 ? left : right;
}

void door::draw_door_lock() const {
  constexpr double seen_within = 64;
  constexpr double faintest = 0.33;
  const entity* hero = player_entity();
  if (!locked || hero == nullptr) return;
  // Falls from 1 at the door to 0 at 64 pixels. At 32 it is 0.5, for an alpha of 0.25 + 0.33 =
  // 0.58; close up the sum passes 1 and is capped.
  const double nearness = 1 - rt::distance(position(), hero->position()) / seen_within;
  if (nearness <= 0) return;
  rt::gfx().draw_sprite(Spr::door_lock_icon_spr,
                        room_to_gui(position() + padlock_offset(hero->position())),
                        {.scale = display().room_pixel() / 2,
                         .alpha = std::min(nearness * nearness + faintest, 1.0)});
}

void locked_door::on_create() {
  door::on_create();
  locked = true;
  alarm[block_paths] = block_paths_frames;
}

void hid_wall::on_create() { alarm[0] = settle_frames; }

void hid_wall::on_alarm(int /*slot*/) {
  const Cell cell = cell_at(position());
  if (grid_get_cardinal_check(dungeon().mask_grid, cell, 1)) return destroy();
  const Cell settled =
      cell + cardinal_direction[Side::up];  // every side is open, and up comes first
  move_to(centre_of(settled));
  // Read only when the alarm rings, so `is_wall` can still be set after creation. A door spawned
  // here checks its own walls.
  if (is_wall) return;
  rt::spawn<door>(corner_of(settled));
  destroy();
}

}  // namespace mv
