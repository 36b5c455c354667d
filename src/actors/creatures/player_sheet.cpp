// The player's sheet, layer on layer.

#include "actors/creatures/sheet_canvas.h"
#include "actors/creatures/sheets.h"
#include "core/progress.h"
#include "items/inventory.h"

namespace mv {
namespace {

/// A record names a sprite by its number in play, and by its name when it is stored.
rt::SpriteId sprite_in(const rt::Map& record, const char* key) {
  // A value that is neither text nor a number gives sprite number -1.
  const rt::Value& value = lookup(record, key);
  if (value.is_text()) return rt::sprites().find(value.text());
  return rt::SpriteId{static_cast<int>(value.number_or(-1))};
}

// Anything but a number counts as 0, so a record without a height leaves hair and hat unlowered.
int number_in(const rt::Map& record, const char* key) {
  return static_cast<int>(lookup(record, key).number_or(0));
}

// Clothes are read from the inventory as it is now, not from the record, so the sheet has to be
// made anew after a change of dress.
const item_record& worn_on(Cell cell) { return get_item_info(Inventory()[cell].stack.key); }

// The frame is the facing's row alone, so the body does not change while walking. Armour either
// brings its own sprite or only a colour, which then tints the plain garment; any other armour
// entry leaves the record's body.
SheetLayer map_body(const rt::Map& record, SheetCell cell) {
  SheetLayer body{.sprite = sprite_in(record, "Body"), .frame = cell.row()};
  const WornLook& armour = worn_on(Bag::armour).worn;
  if (const auto* sprite = std::get_if<rt::SpriteId>(&armour)) body.sprite = *sprite;
  if (const auto* dye = std::get_if<Colour>(&armour)) {
    body.sprite = Spr::plain_garment_spr;
    body.tint = *dye;
  }
  return body;
}

SheetLayer map_head(const rt::Map& record, SheetCell cell) {
  return {.sprite = sprite_in(record, "Head"), .frame = cell.row()};
}

// The feet are what moves: their frame is the walk frame, and the facing picks the side or front
// sprite. The art is used as drawn when facing right and mirrored for the other three. The type is
// checked before the colour, so only real shoes hide the bare feet.
SheetLayer map_feet(const rt::Map& record, SheetCell cell) {
  const Colour bare{static_cast<std::uint32_t>(number_in(record, "Feet"))};
  const item_record& shoes = worn_on(Bag::shoes);
  const bool sideways = cell.facing == Side::right || cell.facing == Side::left;
  return {.sprite = sideways ? Spr::feet_side_spr : Spr::feet_front_spr,
          .frame = cell.walk_frame,
          .tint = shoes.type == ItemType::shoes ? shoes.color.value_or(bare) : bare,
          .mirrored = cell.facing != Side::right};
}

// Hair has a frame for each of the 16 cells, such as frame 9 for row 2 and walk frame 1. Hat and
// hair are lowered by the same height, which keeps them together.
SheetLayer map_hair(const rt::Map& record, SheetCell cell) {
  return {.sprite = sprite_in(record, "Hair"),
          .frame = cell.frame(),
          .lowered = number_in(record, "Height")};
}

SheetLayer map_hat(const rt::Map& record, SheetCell cell) {
  const item_record& helmet = worn_on(Bag::helmet);
  const auto* sprite = std::get_if<rt::SpriteId>(&helmet.worn);
  // Without a helmet that has a sprite, a default layer fills the fifth place, so that the order
  // has the same length for every character.
  if (helmet.type != ItemType::helmet || !sprite) return {};
  return {.sprite = *sprite, .frame = cell.frame(), .lowered = number_in(record, "Height")};
}

using LayerOrder = std::array<SheetLayer (*)(const rt::Map&, SheetCell), 5>;

/// From the bottom up. Seen from behind the body hides the head, but for the Warlock's cowl.
LayerOrder map_order(const rt::Map& record, Side facing) {
  // Later layers cover earlier ones, so hair and hat stay last in all three orders.
  if (facing != Side::up) return {map_body, map_head, map_feet, map_hair, map_hat};
  if (CharacterClass{number_in(record, "Type")} == CharacterClass::warlock) {
    return {map_feet, map_body, map_head, map_hair, map_hat};
  }
  return {map_head, map_feet, map_body, map_hair, map_hat};
}

}  // namespace

rt::Image player_surf_create(const rt::Map& record) {
  rt::Image sheet = blank_sheet();
  for (const Side facing : sides) {
    for (int frame = 0; frame < walk_frames; ++frame) {
      const SheetCell cell{facing, frame};
      // Every layer is asked again for each cell, because order, frame and mirroring depend on the
      // facing.
      for (const auto layer : map_order(record, facing)) {
        paint_layer(sheet, cell, layer(record, cell));
      }
    }
  }
  return sheet;
}

}  // namespace mv
