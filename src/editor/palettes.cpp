/*
 * Fills, lays out and draws the editor's two palette columns, and finds the entry at a given
 * height. Drawing and picking share the same row spacing, first centre and wrap-round, so the
 * entry found is the one shown there. Lengths are in HUD units and are scaled by the display when
 * used, apart from the gap between rows, which is in pixels.
 */
#include "editor/palettes.h"

#include <algorithm>

#include "core/display.h"
#include "core/grids/level_grid.h"
#include "editor/placeable.h"
#include "render/tile_table.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

constexpr int first_tile_code = 6;
constexpr int last_tile_code = 205;

// In HUD units.
constexpr double tiles_edge = 13.6;
constexpr double objects_edge = 32;
// Reaches are measured from the centre, so a box is 12.8 units wide and fits the tile column's
// 13.6.
constexpr double box_reach = 6.4;
constexpr double picture_reach = 5.4;
constexpr double row_height = 16;
constexpr double name_size = 0.1;
constexpr double outline_width = 0.5;

constexpr int rows_shown = 7;
constexpr double row_gap = 16;  // pixels
constexpr double backing_alpha = 0.55;
constexpr double box_alpha = 0.5;

// The gap does not grow with the window: at 4 pixels a unit, rows lie 16 * 4 + 16 = 80 pixels
// apart.
double row_spacing() { return row_height * display().hf + row_gap; }
double first_row_centre() { return box_reach * display().hf; }

// The number must belong to a known type, as the lookup's result is used unchecked.
std::string_view name_of(int object) { return find_object(object_of(object))->name; }

void draw_fitted(rt::SpriteId sprite, const Rect& area) {
  if (!rt::sprites().exists(sprite)) return;
  const Vec2 size = rt::sprites().size(sprite);
  // The smaller ratio keeps the sprite's shape and holds it inside: one of 32 by 16 in an area of
  // 64 by 64 is scaled by 2, not 4.
  const double scale = std::min(area.width() / size.x, area.height() / size.y);
  rt::gfx().draw_sprite_stretched(sprite, Rect::around(area.centre(), size * scale / 2));
}

/// Greyed for what can be painted and saved, but is not read back.
void draw_name(int code, Vec2 top, double room) {
  const rt::ObjectId object = object_of(code);
  rt::TextStyle style{.font = display().readable_font,
                      .scale = display().hud(name_size),
                      .colour = can_be_placed(object, layer_for(object)) ? Col::white : Col::grey,
                      .align = rt::Align::centre};
  const double width = rt::gfx().text_size(name_of(code), style).x;
  // Squeezes the width and leaves the height: a name 150 pixels wide with room for 100 gets two
  // thirds of its horizontal scale.
  if (width > room) style.scale.x *= room / width;
  rt::gfx().draw_text(name_of(code), top, style);
}

}  // namespace

std::vector<int> List_Tiles() {
  // The lookup wants a generator for its variants. A local one stands in for the game's shared
  // `rt::rng()`.
  rt::Random any_variant;
  std::vector<int> block_tiles;
  for (int code = first_tile_code; code <= last_tile_code; ++code) {
    if (!get_tile(code, any_variant).blank()) block_tiles.push_back(code);
  }
  return block_tiles;
}

std::vector<int> List_Objects() {
  std::vector<int> object_list;
  for (const rt::ObjectInfo& type : object_table()) object_list.push_back(code_of(type.id));
  return object_list;
}

bool check_name(std::span<const int> objects, int object) {
  // Compares names, not numbers, so two types that share a name count as the same. An empty list
  // gives true.
  return std::ranges::find(objects, name_of(object), name_of) == objects.end();
}

Rect PaletteColumn::area() const {
  const bool first = kind == PaletteKind::tiles;
  return Rect::between(display().hud(first ? 0 : tiles_edge, 0),
                       display().hud(first ? tiles_edge : objects_edge, hud_height));
}

int PaletteColumn::index_in_row(int row) const {
  const int count = static_cast<int>(entries.size());
  // The remainder of a negative number is negative in C++, hence the second step: with 10 entries
  // and a scroll of 3, row 0 gives -3, then 7. `entries` must not be empty, or this divides by
  // zero.
  return ((row - scroll) % count + count) % count;
}

int PaletteColumn::index_at(double y) const {
  // A height in the gap goes to the nearer row. At 4 pixels a unit, y = 200 gives (200 - 25.6) /
  // 80 = 2.18, so row 2.
  return index_in_row(rt::nearest_int((y - first_row_centre()) / row_spacing()));
}

void PaletteColumn::draw(std::optional<int> picked) const {
  rt::gfx().fill_rect(area(), Col::black, backing_alpha);
  for (int row = 0; row < rows_shown; ++row) {
    const int index = index_in_row(row);
    const int code = entries[index];
    const Vec2 centre{area().centre().x, first_row_centre() + row * row_spacing()};
    const Rect box = Rect::around(centre, display().hud(box_reach));
    const Rect picture = Rect::around(centre, display().hud(picture_reach));

    rt::gfx().fill_rect(box, Col::navy, box_alpha);
    if (kind == PaletteKind::tiles) {
      draw_textile_gui(code, picture.corner(), picture.size() / cell_size);
    } else {
      draw_fitted(find_object(object_of(code))->sprite, picture);
      draw_name(code, {centre.x, box.bottom}, area().width());
    }
    // An empty `picked` equals no index, so nothing is outlined. With fewer entries than rows, the
    // picked one is outlined wherever it repeats.
    if (index == picked) rt::gfx().outline_rect(box, Col::cyan, 1, outline_width * display().wf);
  }
}

}  // namespace mv
