/*
 * Turns the codes of the level grid into tiles, choosing the picture for a wall or its shade by
 * which neighbours are walls. redraw_back_core lays one cell: Init_Tiles runs it over the whole
 * floor, while redraw_tile first removes the old tiles and includes the surrounding cells, whose
 * pictures depend on this one. change_tile writes the grid before it redraws, since the redraw
 * reads it. Sets of sides are bit masks, and a mask's position in an order table is its tile
 * number in the sheet.
 */
#include "render/floor_tiles.h"

#include "asset_numbers.h"
#include "core/chance.h"
#include "core/dungeon.h"
#include "core/grids/grid_tools.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "effects/depths.h"
#include "floorgen/edit_log.h"
#include "floorgen/floor_look.h"
#include "render/tile_table.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"

namespace mv {
namespace {

// A wall stands this much higher than its cell, and its face hangs below its top.
constexpr double wall_rise = 4;
constexpr double face_height = 8;
// A face 8 high hangs from a top raised by 4, so it reaches 4 into the cell below, and that is
// where the shade begins.
constexpr double shade_drop = face_height - wall_rise;
constexpr double wall_decoration_drop = 5;
constexpr int wall_sheet_pitch = cell_size + 1;
constexpr Vec2 tile_size{cell_size, cell_size};

/// Sets of sides, as bits.
constexpr int R = 1, U = 2, L = 4, D = 8;

// The sides that are walls, for each tile of a sheet in turn.
constexpr std::array wall_top_order = {0,     L,         U,         R,         D,
                                       L | U, U | R,     R | D,     D | L,     L | R,
                                       U | D, U | R | D, L | R | D, L | U | D, L | U | R};
constexpr std::array shade_order = {R,         U,         L,     D,         R | D,
                                    L | D,     U | L,     R | U, U | L | D, R | L | D,
                                    R | U | D, R | U | L, R | L, U | D,     R | U | L | D};
// The order tables take up numbers 0 to 14 and the corners 15 to 18; 19 is the top of a wall with
// walls on all four sides.
constexpr int enclosed_wall_top = 19;
// Shades 0 to 7 are those for one wall or two adjoining ones, and only these may get grime.
constexpr int last_grimy_shade = 7;
constexpr int grime_odds = 3;

/// A diagonal neighbour. The wall sheet's caps and the corner shades are numbered alike.
struct Corner {
  Cell step;
  int between;  ///< the two sides that flank it
  int index;
};
constexpr Corner corners[] = {{.step = {-1, -1}, .between = U | L, .index = 15},
                              {.step = {1, -1}, .between = U | R, .index = 16},
                              {.step = {-1, 1}, .between = D | L, .index = 17},
                              {.step = {1, 1}, .between = D | R, .index = 18}};

// A closed door does not count as a wall, so the walls beside it are drawn with an edge there.
bool is_wall(Cell cell) {
  const int code = safe_grid_get(dungeon().tiles[Layer::wall], cell);
  return code != Tile::none && code != Tile::closed_door;
}

// Bit n stands for the side numbered n, so `Side` has to number right, up, left and down from 0 to
// agree with R, U, L and D. Walls to the right and below give 1 + 8 = 9, which is tile 7 among the
// tops and 4 among the shades.
int walled_sides(Cell cell) {
  int walled = 0;
  for (const Side side : sides)
    walled |= is_wall(cell + cardinal_direction[side]) << static_cast<int>(side);
  return walled;
}

int index_in(std::span<const int> order, int walled) {
  return static_cast<int>(std::ranges::find(order, walled) - order.begin());
}

/// `band` is the top or the face of the sheet's first tile.
void add_wall_tile(int index, const Rect& band, Cell cell, double depth) {
  // For a top, `band.top` is 0 and the tile starts 4 above the cell. For a face it is `cell_size`,
  // so the face starts 4 above the cell's lower edge, right where the top ends.
  rt::gfx().tiles().add({.sheet = Spr::wall_tiles_bg,
                         .part = band.moved({1.0 * index * wall_sheet_pitch, 0}),
                         .at = corner_of(cell) + Vec2{0, band.top - wall_rise},
                         .depth = depth});
}

void draw_tile_shine(Cell cell) {
  constexpr Rect top = Rect::at({}, tile_size);
  constexpr Rect face = Rect::at({0, cell_size}, {cell_size, face_height});
  const int walled = walled_sides(cell);

  bool capped = false;
  for (const Corner& corner : corners) {
    // A cap marks an inner corner: both flanking sides are walls, but the diagonal cell between
    // them is not.
    if ((walled & corner.between) != corner.between || is_wall(cell + corner.step)) continue;
    add_wall_tile(corner.index, top, cell, Depth::wall_caps);
    capped = true;
  }
  const bool enclosed = walled == (R | U | L | D);
  // A wall surrounded on all eight sides gets no tile at all.
  if (enclosed && !capped) return;

  const int index = enclosed ? enclosed_wall_top : index_in(wall_top_order, walled);
  add_wall_tile(index, top, cell, Depth::wall_tops);
  if ((walled & D) == 0) add_wall_tile(index, face, cell, Depth::wall_faces);
}

void add_shade_tile(rt::SpriteId sheet, int index, Cell cell, double depth) {
  rt::gfx().tiles().add({.sheet = sheet,
                         .part = Rect::at(corner_of({index, 0}), tile_size),
                         .at = corner_of(cell) + Vec2{0, shade_drop},
                         .depth = depth});
}

void draw_tile_shade(Cell cell, rt::Random& random) {
  const int walled = walled_sides(cell);
  // Diagonal walls matter only when no side is walled; each of them then adds its own corner
  // shade.
  if (walled == 0) {
    for (const Corner& corner : corners) {
      if (!is_wall(cell + corner.step)) continue;
      add_shade_tile(Spr::shade_tiles_bg, corner.index, cell, Depth::wall_shade);
    }
    return;
  }
  const int index = index_in(shade_order, walled);
  add_shade_tile(Spr::shade_tiles_bg, index, cell, Depth::wall_shade);
  if (index <= last_grimy_shade && risk(grime_odds, random)) {
    add_shade_tile(Spr::extra_shade_tiles_bg, index, cell, Depth::floor_decoration);
  }
}

void remove_tiles(Cell cell) {
  // However a cell's tiles are shifted, only its own cover its centre. A face lies lower.
  rt::Tiles& tiles = rt::gfx().tiles();
  // Every depth that a cell's tiles are added at has to be removed here or below, or redraws would
  // stack new tiles on old ones.
  for (const double depth : {Depth::floor, Depth::floor_decoration, Depth::wall_shade,
                             Depth::wall_decoration, Depth::wall_tops, Depth::wall_caps}) {
    tiles.remove_at(depth, centre_of(cell));
  }
  tiles.remove_at(Depth::wall_faces, centre_of(cell) + Vec2{0, face_height});
}

}  // namespace

void Init_Tiles() {
  Set_Seed();
  for (const Cell cell : whole_floor) redraw_back_core(cell, rt::rng());
}

bool redraw_back_core(Cell cell, rt::Random& random, const Region& tiled) {
  const int ground = dungeon().tiles[Layer::ground][cell];
  const int decoration = dungeon().tiles[Layer::decoration][cell];

  if (is_wall(cell)) {
    if (decoration != Tile::none) {
      draw_textile(decoration, cell, Depth::wall_decoration, random, wall_decoration_drop);
    }
    if (tiled.contains(cell)) draw_tile_shine(cell);
    return true;
  }
  // Outside `tiled` a floor cell still gets its decoration but yields false, whereas a wall yields
  // true either way.
  const bool floored = ground != Tile::none && tiled.contains(cell);
  if (floored) {
    draw_textile(ground, cell, Depth::floor, random);
    draw_tile_shade(cell, random);
  }
  if (decoration != Tile::none) draw_textile(decoration, cell, Depth::floor_decoration, random);
  return floored;
}

void redraw_tile(Cell cell, const Region& tiled) {
  for (const Cell near : Region::around(cell, 1).clipped(whole_floor)) {
    // Seeding by the cell's coordinates makes repeated redraws choose the same variants for it.
    rt::Random of_the_cell(CPairing(near.x, near.y));
    remove_tiles(near);
    redraw_back_core(near, of_the_cell, tiled);
  }
}

void change_tile(Cell cell, int layer, int code) {
  dungeon().tiles[layer][cell] = code;
  add_savable_edit(centre_of(cell), layer, code);
  redraw_tile(cell);
}

void draw_walldec(const std::array<int, sides.size()>& neighbours, Cell cell) {
  constexpr int variants = 4;
  for (int side = 0; side < std::ssize(neighbours); ++side) {
    if (neighbours[side] != floor_look().default_walls) continue;
    // Frames are grouped by variant, one for each of the four sides: side 1 of variant 2 is 1 + 4
    // * 2 = 9.
    const int frame = side + static_cast<int>(sides.size()) * rrandom(variants - 1);
    rt::gfx().draw_sprite(Spr::wall_moss_spr, corner_of(cell), {.frame = frame});
  }
}

}  // namespace mv
