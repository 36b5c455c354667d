/*
 * Draws an item's picture by one of three routes: scrolls share a sprite recoloured through a
 * palette, potions are a tinted liquid under a bottle, and the rest use sprites of their own.
 * draw_item settles the greying and the frame first, then hands the adjusted look to the route
 * that fits the key.
 */
#include "actors/inventory/item_picture.h"

#include "items/moves.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

void draw_scroll(const item_record& record, Vec2 at, const rt::Look& look, bool greyed) {
  constexpr int grey_column = 18;
  // The swap is held in a variable so that it lasts through the draw below. As a temporary it
  // would end before the sprite is drawn.
  const auto swap =
      rt::gfx().use(rt::PaletteSwap{Spr::scroll_pal, greyed ? grey_column : record.palette});
  rt::gfx().draw_sprite(Spr::Scroll_spr, at, look);
}

void draw_potion(const item_record& record, Vec2 at, const rt::Look& look, bool greyed) {
  rt::Look liquid = look;
  // A potion without a colour of its own gets white, which leaves the sprite untinted.
  liquid.colour = greyed ? Col::grey : record.color.value_or(Col::white);
  rt::gfx().draw_sprite(Spr::Potion_cover_spr, at, liquid);
  rt::gfx().draw_sprite(Spr::Potion_spr, at, look);
}

void draw_own_sprite(ItemKey key, Vec2 at, rt::Look look, bool greyed) {
  constexpr double slant = 45;
  constexpr Vec2 to_hilt{-2.879, 2.121};
  if (is_held_by_its_end(key)) {
    look.angle += slant;
    // Shifts the slanted sprite in proportion to its scale: at a scale of 2 the offset is (-5.758,
    // 4.242).
    at += to_hilt * look.scale.x;
  }
  // Declared outside the `if`, so that the shader stays in force until the sprite is drawn.
  std::optional<rt::DrawGuard> grayscale_shader;
  if (greyed) grayscale_shader.emplace(rt::gfx().use(rt::gfx().shader("greyscale")));
  rt::gfx().draw_sprite(real_item_sprite(key), at, look);
}

/// A bow's draw, an arrow's quiver and a shield's facings would only flicker if played as a loop.
bool has_poses(ItemType type) {
  return type == ItemType::bow || type == ItemType::ammo || type == ItemType::shield;
}

}  // namespace

rt::SpriteId item_icon(ItemKey key) {
  if (key.is_scroll()) return Spr::Scroll_spr;
  return key.is_potion() ? Spr::Potion_spr : real_item_sprite(key);
}

bool is_held_by_its_end(ItemKey key) { return rt::sprites()[item_icon(key)].origin.x == 0; }

void draw_item(ItemKey key, Vec2 at, const rt::Look& look) {
  // An invalid key has to stop here, before its record is looked up.
  if (!is_allgood(key)) return;
  const item_record& record = get_item_info(key);
  const bool greyed = augment_greys(handling().item_augment, record);
  rt::Look shown = look;
  if (greyed) shown.colour = Col::grey;
  if (has_poses(record.type)) shown.frame = 0;

  if (key.is_scroll()) {
    draw_scroll(record, at, shown, greyed);
  } else if (key.is_potion()) {
    draw_potion(record, at, shown, greyed);
  } else {
    draw_own_sprite(key, at, shown, greyed);
  }
}

}  // namespace mv
