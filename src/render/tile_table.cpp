/*
 * Maps tile codes to pictures through one fixed table and draws them, either as static tiles in
 * the room or at once on the HUD. A row names a cell on the main sheet or a texture of its own.
 * Room tiles may vary by random draw or by position, while HUD tiles use the row as it stands.
 */
#include "render/tile_table.h"

#include "asset_numbers.h"
#include "core/display.h"
#include "core/grids/level_grid.h"
#include "core/numbers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"

namespace mv {
namespace {

constexpr Vec2 tile_size{cell_size, cell_size};

struct TileRow {
  int code;
  Cell on_sheet{};
  int further_rows = 0;  ///< alternatives, below that cell
  rt::SpriteId texture = rt::SpriteId::none;
};

// The search takes the first row with a code, so a second row for it would have no effect. A row
// without a texture must not use cell (0, 0), since `TileSource::blank` reads that as an unknown
// code.
constexpr TileRow tile_rows[] = {
    {.code = Tile::grave, .on_sheet = {3, 0}},
    {.code = Tile::moss, .on_sheet = {3, 1}},
    {.code = Tile::rubble, .on_sheet = {3, 2}},
    {.code = Tile::crack, .on_sheet = {3, 3}},
    {.code = Tile::bones, .on_sheet = {3, 4}},
    {.code = Tile::worn_hall, .on_sheet = {4, 1}},
    {.code = Tile::vines, .on_sheet = {2, 0}},
    {.code = Tile::niche, .on_sheet = {2, 2}},
    {.code = Tile::grate, .on_sheet = {2, 1}},
    {.code = Tile::banner, .on_sheet = {2, 3}},
    {.code = Tile::pit_rim, .on_sheet = {4, 2}},
    {.code = Tile::grey_brick, .on_sheet = {1, 3}},
    {.code = Tile::broken_hall, .on_sheet = {5, 1}},
    {.code = Tile::grey_slabs, .on_sheet = {1, 4}, .further_rows = 3},
    {.code = Tile::brick, .on_sheet = {7, 0}},
    {.code = Tile::hall, .on_sheet = {7, 1}},
    {.code = Tile::cobbles, .on_sheet = {7, 2}},
    {.code = Tile::boards, .on_sheet = {7, 3}},
    {.code = Tile::chequer, .on_sheet = {7, 4}},
    {.code = Tile::shrine, .on_sheet = {7, 5}},
    {.code = Tile::grey_cobbles, .on_sheet = {0, 4}},
    {.code = Tile::plain_slabs, .on_sheet = {1, 4}},
    {.code = Tile::grey_chequer, .on_sheet = {4, 4}},
    {.code = Tile::red_brick, .on_sheet = {7, 6}},
    {.code = Tile::mossy_flags, .on_sheet = {7, 7}},
    {.code = Tile::flags, .on_sheet = {7, 8}},
    {.code = Tile::mossy_cobbles, .on_sheet = {1, 2}},
    {.code = Tile::loam, .on_sheet = {7, 9}},
    {.code = Tile::vault, .on_sheet = {1, 1}},
    {.code = Tile::wall_torch, .on_sheet = {4, 3}},
    {.code = Tile::dirt, .texture = Spr::dirt_texture_bg},
    {.code = Tile::stone, .texture = Spr::stone_texture_bg},
    {.code = Tile::turf, .texture = Spr::turf_texture_bg},
    {.code = Tile::sand, .texture = Spr::sand_texture_bg},
    {.code = Tile::ash, .texture = Spr::ash_texture_bg},
    {.code = Tile::basalt, .texture = Spr::basalt_texture_bg},
    {.code = Tile::variant, .texture = Spr::floor_variants_spr},
};

const TileRow* row_of(int code) {
  const TileRow* row = std::ranges::find(tile_rows, code, &TileRow::code);
  return row == std::end(tile_rows) ? nullptr : row;
}

/// The tile of a code on a cell, not yet placed.
rt::Tile picture_of(int code, Cell cell, rt::Random& random) {
  // An unknown code comes back without a texture and so takes the cell at the main sheet's top
  // left corner.
  const auto [corner, texture] = get_tile(code, random);
  if (texture == rt::SpriteId::none) {
    return {.sheet = Spr::main_tiles_bg, .part = Rect::at(corner, tile_size)};
  }
  const rt::Sprite& sprite = rt::sprites()[texture];
  if (code == Tile::variant) {
    // Seeded from the cell alone, so a cell shows the same variant each time it is built, and the
    // caller's generator is not advanced.
    const int frame = rt::Random(CPairing(cell.x, cell.y)).whole(sprite.frame_count() - 1);
    return {.sheet = texture, .part = Rect::at({}, tile_size), .frame = frame};
  }
  // How many cells the texture spans before it repeats. At least 1, as a texture narrower than a
  // cell would otherwise make the remainders below divide by zero. The width counts for both
  // directions, so the texture must be at least as high as it is wide.
  const int repeat = std::max(sprite.width / cell_size, 1);
  // With a repeat of 4, cell (9, 6) shows part (1, 2), so neighbouring cells join into one
  // continuous picture. Cells must not be negative, as the remainder would be negative too.
  const Cell within{cell.x % repeat, cell.y % repeat};
  return {.sheet = texture, .part = Rect::at(corner_of(within), tile_size)};
}

}  // namespace

TileSource get_tile(int code, rt::Random& random) {
  const TileRow* row = row_of(code);
  if (row == nullptr) return {};
  Cell on_sheet = row->on_sheet;
  // Draws from the generator only for rows with alternatives, so other codes leave its sequence
  // untouched. `Tile::grey_slabs` starts at (1, 4) and can reach (1, 7).
  if (row->further_rows > 0) on_sheet.y += random.whole(row->further_rows);
  return {corner_of(on_sheet), row->texture};
}

bool define_tree(int code) { return row_of(code) != nullptr; }

void draw_textile(int code, Cell cell, double depth, rt::Random& random, double drop) {
  rt::Tile tile = picture_of(code, cell, random);
  tile.at = corner_of(cell) + Vec2{0, drop};
  tile.depth = depth;
  rt::gfx().tiles().add(tile);
}

void draw_textile_gui(int code, Cell cell) {
  // The unit scales both place and size: cell (2, 1) lies 32 units across and 16 down.
  draw_textile_gui(code, corner_of(cell) * display().hud_unit(), display().hud_unit());
}

void draw_textile_gui(int code, Vec2 at, Vec2 scale, double alpha) {
  // Always the first of a code's alternatives, so that it does not flicker from frame to frame.
  const TileRow* row = row_of(code);
  if (row == nullptr) return;
  // Rows with a texture leave `on_sheet` at (0, 0), so the HUD shows the first tile of the
  // texture, whatever the position.
  const rt::SpriteId sheet = row->texture == rt::SpriteId::none ? Spr::main_tiles_bg : row->texture;
  rt::gfx().draw_sprite_part(sheet, Rect::at(corner_of(row->on_sheet), tile_size), at,
                             {.scale = scale, .alpha = alpha});
}

}  // namespace mv
