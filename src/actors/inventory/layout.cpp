/*
 * Places the bag, anvil, map and use box on the screen, and finds which cell a point falls on.
 * cell_box goes from a cell to its rectangle and place_at from a point back to a cell, so shown_at
 * and anvil_cell must stay inverses for the offers. The anvil counts while the player has access
 * to it.
 */
#include "actors/inventory/layout.h"

#include "actors/player/player.h"
#include "core/display.h"
#include "core/gui_layout.h"

namespace mv {
namespace {

// The anvil shows its inputs in the corners of its top row, and its offers in rows of four below.
constexpr int anvil_columns = 4;
// Four columns by four rows: row 0 holds the inputs, which leaves rows 1 to 3 for up to twelve
// offers.
constexpr Region anvil_lattice{0, 0, anvil_columns - 1, 3};
constexpr int input_row = 0;

Vec2 cell_pitch() { return PCD(Gui::cell_pitch_x, Gui::cell_pitch_y); }
Vec2 half_box() { return PCD(Gui::half_cell_width, Gui::half_cell_height); }

Vec2 origin_of(GridSet set) {
  return set == GridSet::bag ? PCD(Gui::bag_x, Gui::panel_y) : anvil_panel().corner();
}

/// The column and row of its panel that a cell is shown in.
Cell shown_at(const Place& place) {
  if (place.set == GridSet::bag) return place.cell;
  if (place.cell == Anvil::metal) return {anvil_lattice.x1, input_row};
  if (place.cell == Anvil::material) return {anvil_lattice.x2, input_row};
  // The offers are numbered row by row in their own grid, then folded into rows of four: number 5
  // appears in column 1, row 2.
  const int offer = place.cell.y * Anvil::offers.width() + place.cell.x;
  return {offer % anvil_columns, input_row + 1 + offer / anvil_columns};
}

Cell lattice_cell_at(Vec2 point, GridSet set) {
  // Taking off half a box makes the centre of a cell come out as whole numbers, so a point goes to
  // the cell whose centre is nearest.
  return nearest_cell((point - origin_of(set) - half_box()) / cell_pitch());
}

std::optional<Cell> anvil_cell(Cell shown, ItemKey carried) {
  if (!anvil_lattice.contains(shown)) return std::nullopt;
  if (shown.y != input_row) {
    // Undoes the folding in shown_at: column 1, row 2 gives (2 - 0 - 1) * 4 + 1 = 5.
    const int offer = (shown.y - input_row - 1) * anvil_columns + shown.x;
    return Cell{offer % Anvil::offers.width(), offer / Anvil::offers.width()};
  }
  // With nothing carried, the left half of the top row means the metal and the right half the
  // material. With an item carried, its type picks the input wherever in that row it is held, and
  // other types find no cell.
  if (!carried) return shown.x < anvil_columns / 2 ? Anvil::metal : Anvil::material;
  switch (get_item_info(carried).type) {
    case ItemType::metal: return Anvil::metal;
    case ItemType::material: return Anvil::material;
    default: return std::nullopt;
  }
}

}  // namespace

bool at_anvil() {
  const player* hero = the_player();
  return hero != nullptr && hero->workaccess;
}

Rect map_frame() {
  constexpr double rim = 3;  // HUD units
  // The corner moves out by the rim, so the frame starts 3 HUD units to the left of and above the
  // map.
  return Rect::at(PCD(Gui::map_x, Gui::map_y) - display().hud(rim),
                  PCD(Gui::map_frame_width, Gui::map_frame_height));
}

Rect anvil_panel() {
  return Rect::at(PCD(Gui::anvil_x, Gui::anvil_y), PCD(Gui::anvil_width, Gui::anvil_height));
}

Rect cell_box(const Place& place) {
  const Cell shown = shown_at(place);
  const Vec2 corner = origin_of(place.set) + Vec2{1.0 * shown.x, 1.0 * shown.y} * cell_pitch();
  return Rect::at(corner, half_box() * 2);
}

Rect use_box() {
  // In HUD units.
  constexpr double centre_x = 40;
  constexpr double below_panel_top = 70;
  constexpr double y_under_the_anvil = 103;  // the anvil's panel stands where the box would

  const Display& d = display();
  const double y =
      at_anvil() ? y_under_the_anvil * d.hf : PCD[Gui::panel_y] + below_panel_top * d.hf;
  return Rect::around({centre_x * d.wf, y}, rt::sprites().size(Spr::use_spr) * d.hud_unit() / 2);
}

std::optional<Place> place_at(Vec2 point, ItemKey carried) {
  // The bag is asked first, and a point it claims is not tried against the anvil. `Item::none`
  // makes this a test of the cell alone, not of what is carried.
  if (const Cell cell = lattice_cell_at(point, GridSet::bag); slot_validity(Item::none, cell)) {
    return Place{GridSet::bag, cell};
  }
  if (!at_anvil()) return std::nullopt;
  const std::optional<Cell> cell = anvil_cell(lattice_cell_at(point, GridSet::anvil), carried);
  return cell ? std::optional<Place>({GridSet::anvil, *cell}) : std::nullopt;
}

}  // namespace mv
