/*
 * Measures a room from the dungeon grids and fades two covers, one over the room and one round it,
 * as the player goes in and out. survey walks from the starting cell to the walls and stores the
 * box that holds_player tests. It runs at creation and again when the alarm fires. The hidden room
 * adds barricades after that second survey, and claims the camera while the player is inside.
 */
#include "actors/objects/room_cover.h"

#include "core/camera.h"
#include "core/dungeon.h"
#include "core/grids/grid_tools.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

bool is_wall(Cell cell) { return safe_grid_get(dungeon().mask_grid, cell) != 0; }
bool is_floor(Cell cell) { return safe_grid_get(dungeon().sanity_grid, cell) != 0; }

// Returns the starting cell if that is already wall. Where no wall turns up within 20 cells it
// returns the cell 20 away, so a room's measured size is bounded.
Cell first_wall(Cell from, Side toward) {
  constexpr int widest_room = 20;
  for (int count = 0; count < widest_room && !is_wall(from); ++count) {
    from = from + cardinal_direction[toward];
  }
  return from;
}

/// Whether a cell of the wall on that side of a room is a way in.
bool is_gap(Cell cell, Side side) {
  // A gap must be open itself and on both its inner and outer side, with floor outside. The lower
  // side also needs a wall to its left or right, and the left side a wall below; the upper and
  // right sides have no such further test.
  const auto beside = [cell](Side toward) { return cell + cardinal_direction[toward]; };
  if (is_wall(cell) || is_wall(beside(side)) || is_wall(beside(opposite(side)))) return false;
  if (!is_floor(beside(side))) return false;
  if (side == Side::down) return is_wall(beside(Side::left)) || is_wall(beside(Side::right));
  return side != Side::left || is_wall(beside(Side::down));
}

// Stops after one barricade, so a second gap on the same side stays open.
void barricade_first_gap(Side side, Cell from, Side walking, int length) {
  for (Cell cell = from; length > 0; cell = cell + cardinal_direction[walking], --length) {
    if (!is_gap(cell, side)) continue;
    rt::spawn(Obj::barricade, corner_of(cell));
    return;
  }
}

}  // namespace

void RoomCover::on_create() {
  constexpr int frames_until_built = 2;  // the floor round it is still being laid
  survey();
  alarm[0] = frames_until_built;
}

void RoomCover::on_step() {
  constexpr double uncovering = 0.15, covering = 0.03, dimming = 0.1;  // shares a step
  const bool entered = holds_player();
  // Each step covers a share of what is left, so uncovering goes 1, 0.85, 0.7225 and slows toward
  // 0. Covering again is five times gentler.
  inalpha = entered ? rt::lerp(inalpha, 0, uncovering) : rt::lerp(inalpha, 1, covering);
  outalpha = rt::lerp(outalpha, entered ? 1 : 0, dimming);
}

Region RoomCover::room() const {
  // Uses the starting position, since survey moves the instance to the room's centre and a second
  // survey would otherwise begin there.
  const Cell first = cell_at(start);
  return {first.x, first.y, first_wall(first, Side::right).x - 1,
          first_wall(first, Side::down).y - 1};
}

bool RoomCover::holds_player() const {
  const rt::Instance* hero = rt::first_of(Obj::player);
  return hero != nullptr && box().contains(hero->position());
}

void RoomCover::survey() {
  const Region cells = room();
  const Vec2 inner = corner_of(cells.corner());
  // The room's last cells are inclusive but the box ends at the wall's near edge, hence the added
  // 1: for columns 3 to 7, x2 is the left edge of column 8.
  const Vec2 first_walls = corner_of({cells.x2 + 1, cells.y2 + 1});
  x1 = inner.x;
  y1 = inner.y;
  x2 = first_walls.x;
  y2 = first_walls.y;
  move_to(box().centre());
}

void hidden_room_controller::on_alarm(int slot) {
  RoomCover::on_alarm(slot);
  // Clockwise round the wall; each side takes the corner that it ends in.
  const Region cells = room();
  const int across = cells.width() + 1;
  const int down = cells.height() + 1;
  barricade_first_gap(Side::up, {cells.x1, cells.y1 - 1}, Side::right, across);
  barricade_first_gap(Side::right, {cells.x2 + 1, cells.y1}, Side::down, down);
  barricade_first_gap(Side::down, {cells.x2, cells.y2 + 1}, Side::left, across);
  barricade_first_gap(Side::left, {cells.x1 - 1, cells.y2}, Side::up, down);
}

void hidden_room_controller::on_step() {
  RoomCover::on_step();
  Handle<>& target = camera().view_target;
  if (holds_player()) {
    target = *this;
  } else if (target == *this) {
    target.reset();
  }
}

}  // namespace mv
