/*
 * Draws either the hotbar, while the inventory is closed, or the whole open screen: the left side,
 * the bag, then the overlay on top. Bag and anvil share `draw_item_grid`, which adds smoke, icons,
 * costs and the selector to a grid. Drawing also changes state, as icons move their slot's
 * animation on and the smoke booster is used up, so `Draw_Inventory` belongs in a frame just once.
 */
#include "render/inventory/inventory_screen.h"

#include <fmt/core.h>

#include "actors/inventory/item_picture.h"
#include "actors/inventory/layout.h"
#include "actors/inventory/pointer.h"
#include "core/chance.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "items/moves.h"
#include "render/hud/lettering.h"
#include "render/inventory/overlay.h"
#include "render/minimap.h"
#include "render/surfaces.h"

namespace mv {
namespace {

/// A sprite of the screen, with its origin on `at`.
void draw_piece(rt::SpriteId sprite, Vec2 at, int frame = 0, double alpha = 1) {
  rt::gfx().draw_sprite(sprite, at,
                        {.frame = frame, .scale = display().hud_unit(), .alpha = alpha});
}

// The style shared by stack counts and anvil costs.
rt::TextStyle figures(Colour colour, rt::VAlign valign, double alpha = 1) {
  return {.font = display().SFont,
          .scale = PCD(Gui::small_text_xscale, Gui::small_text_yscale),
          .colour = colour,
          .alpha = alpha,
          .align = rt::Align::centre,
          .valign = valign};
}

/// Icons play in real time, since game time stands still behind the screen.
void draw_icon(Slot& slot, Vec2 centre) {
  draw_item(slot.stack.key, centre, {.frame = slot.frame, .scale = display().hud_unit()});
  // The lower bound of 1 keeps `fmod` from dividing by zero, which would turn the frame into NaN
  // for a slot without frames.
  slot.frame = std::fmod(slot.frame + inde_time_factor(), std::max(slot.frame_count, 1));
}

void smoulder(const Rect& box) {
  constexpr int odds = 5;  // each frame
  const int puffs = inventory_view().item_part_booster;
  // At its resting value of 1 the booster leaves the puff to a roll each frame. Any other value
  // skips the roll and bursts with that many at once.
  if (puffs == 1 && !risk(odds)) return;
  Pburst(psys_HUD, {box, EmitterShape::ellipse, Distribution::inverse_gaussian}, Fx::curse_smoke,
         puffs);
}

/// What the offer on the pointer would take from this input.
void draw_cost(const Place& input, Vec2 centre) {
  constexpr double opacity = 0.5;
  const Handling& hand = handling();
  // A cost is shown just while the pointer holds an offer, not an item already owned.
  if (!hand.carry || !hand.hold.is_offer()) return;
  const Recipe& recipe = get_item_info(hand.carry.key).recipe;
  // Any input other than the metal cell is taken for the material one, so the caller has to keep
  // offers out.
  const int cost = input.cell == Anvil::metal ? recipe.metal_count : recipe.material_count;
  if (cost <= 0) return;
  draw_lettering(fmt::format("-{}", cost), centre + display().hud_unit(),
                 figures(Col::red, rt::VAlign::middle, opacity));
}

void draw_item_grid(GridSet set) {
  SlotGrid& slots = possessions()[set];
  // Slots are taken by reference, since `draw_icon` writes the next frame back.
  for (const Cell cell : slots.bounds()) {
    if (!slots[cell].stack) continue;
    const Place place{set, cell};
    const Rect box = cell_box(place);
    if (has_known_curse(get_item_info(slots[cell].stack.key))) smoulder(box);
    draw_icon(slots[cell], box.centre());
    if (set == GridSet::anvil && !place.is_offer()) draw_cost(place, box.centre());
  }
  // Drawn after the loop to lie above the icons. It marks empty cells too, but not a cell hovered
  // in another grid.
  if (const auto& hovered = inventory_view().gg; hovered && hovered->set == set) {
    draw_piece(Spr::item_selector_spr, cell_box(*hovered).corner());
  }
}

void draw_anvil() {
  // The order has to match the frames of the sprite. `glow` is no state of the anvil but a layer
  // that `draw_anvil` lays over it with a pulsing opacity.
  enum Frame { cold, glow, with_material, with_metal, with_both };
  const SlotGrid& anvil = possessions().Anvil_Inventory;
  const bool metal = static_cast<bool>(anvil[Anvil::metal].stack);
  const bool material = static_cast<bool>(anvil[Anvil::material].stack);
  const Frame frame =
      metal ? (material ? with_both : with_metal) : (material ? with_material : cold);
  draw_piece(Spr::anvil_UI_spr, anvil_panel().corner(), frame);
  draw_piece(Spr::anvil_UI_spr, anvil_panel().corner(), glow, phases().invent_pulse);
  draw_item_grid(GridSet::anvil);
}

/// An empty worn cell shows what belongs in it.
int worn_cell_frame(Cell cell) {
  enum Frame { filled_ring = 0, first_empty = 1, filled = 7 };
  // Empty pictures are ordered by column: column 0 shows frame 1 and column 2 shows frame 3. Worn
  // columns must stay within 0 to 5, or the frame would run into `filled`.
  if (!Inventory()[cell].stack) return first_empty + cell.x;
  return cell == Bag::ring ? filled_ring : filled;
}

void draw_bag() {
  // The worn cells come before the panel and their items after it, so the panel lies between the
  // two.
  for (const Cell cell : Bag::worn_cells) {
    draw_piece(Spr::equipment_spr, cell_box({GridSet::bag, cell}).corner(), worn_cell_frame(cell));
  }
  const Vec2 corner = PCD(Gui::panel_x, Gui::panel_y);
  draw_piece(Spr::inventory_open_spr, corner);
  draw_piece(Spr::inventory_pulse_spr, corner, 0, phases().invent_pulse);
  draw_item_grid(GridSet::bag);
}

/// A tooltip comes before the anvil, and the anvil before the map.
void draw_left_side() {
  if (shows_anvil()) return draw_anvil();
  rt::gfx().draw_sprite_stretched(Spr::level_map_spr, map_frame());
  // The frame of the map stays behind a tooltip, but the map itself is left out.
  if (shows_tooltip()) return;
  Surface_Check(SurfaceIndex::minimap);
  draw_map(PCD(Gui::map_x, Gui::map_y));
}

void draw_hotbar() {
  // In room pixels from the view's corner.
  constexpr Vec2 outline{view_width - 69, view_height - 20};
  constexpr double column_zero = view_width - 77;
  constexpr double pitch = CS - 1;
  constexpr Vec2 to_selection{-0.5, 0};
  constexpr double raised = 2;  // HUD units

  const Display& d = display();
  const rt::Look at_view_scale{.scale = d.room_pixel()};
  // Across, a column is placed by room pixels from the view's corner; down, by the layout table of
  // the GUI.
  const auto centre_of_column = [&d](int column) {
    return Vec2{(column_zero + pitch * column) * d.vwf, PCD[Gui::hotbar_y]};
  };
  rt::gfx().draw_sprite(Spr::weapon_outline_spr, outline * d.room_pixel(), at_view_scale);
  for (int column = Bag::first_hotbar_column; column <= Bag::last_hotbar_column; ++column) {
    Slot& slot = Inventory()[Bag::hotbar(column)];
    if (!slot.stack) continue;
    Vec2 centre = centre_of_column(column);
    // The selection is drawn before the centre moves, so it stays in line with the other columns
    // while the icon stands 2 HUD units higher.
    if (column == character().offhand) {
      rt::gfx().draw_sprite(Spr::selection_spr, centre + to_selection * d.room_pixel(),
                            at_view_scale);
      centre.y -= raised * d.hf;
    }
    draw_icon(slot, centre);
    if (slot.stack.count > 1) {
      // Anchored to the bottom of the window, so the count does not rise with a selected icon. A
      // single item gets no number.
      draw_lettering(std::to_string(slot.stack.count), {centre.x, d.dh},
                     figures(Col::yellow, rt::VAlign::bottom));
    }
  }
}

}  // namespace

bool shows_anvil() { return at_anvil() && !shows_tooltip(); }

void Draw_Inventory() {
  // This way out skips the reset below, so a booster set while the screen is closed lasts until it
  // is next drawn open.
  if (!flow().inventory_enabled) return draw_hotbar();
  draw_left_side();
  draw_bag();
  draw_inventory_overlay();
  // Back to the resting value, so a boost lasts for one drawn frame. It must come after the grids,
  // whose smoke reads it.
  inventory_view().item_part_booster = 1;
}

// Draws one bag cell from a grid of plain sprites and hands back the sprite found there. A sprite
// that does not exist is returned as well, with nothing drawn, so the caller can test the result.
rt::SpriteId draw_inanimate_grid(Cell cell, const Grid<rt::SpriteId>& sprites) {
  const rt::SpriteId sprite = sprites[cell];
  if (!rt::sprites().exists(sprite)) return sprite;

  const Vec2 centre = cell_box({GridSet::bag, cell}).centre();
  draw_piece(sprite, centre);
  if (Slot& slot = Inventory()[cell]; slot.stack.count > 1) {
    draw_lettering(fmt::format("x{}", slot.stack.count), centre,
                   figures(Col::yellow, rt::VAlign::top));
    if (++slot.frame > rt::sprites().frame_count(sprite)) slot.frame = 0;
  }
  return sprite;
}

}  // namespace mv
