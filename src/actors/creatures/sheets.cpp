/*
 * Builds the sheets for a kind of creature, one for each column of its palette image, and keeps
 * them for the floor. The source sprites are found by the kind's name, painted cell by cell into a
 * sheet, and the sheet is cut into the frames of one sprite. `Entity_Sprite_Add` must have run for
 * a kind before `Entity_Find_Sprite` can offer a variant of it.
 */
#include "actors/creatures/sheets.h"

#include "actors/creatures/sheet_canvas.h"
#include "core/errors.h"
#include "core/objects.h"
#include "runtime/random.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

struct SourceSprites {
  EnumArray<Side, rt::SpriteId, 4> dir_spr;
  rt::SpriteId palette;

  // All four facings and the palette are needed; one missing sprite spoils the whole set.
  bool complete() const {
    return palette != rt::SpriteId::none && std::ranges::count(dir_spr, rt::SpriteId::none) == 0;
  }
};

SourceSprites source_sprites(rt::ObjectId object) {
  const std::string name(rt::object_types()[object].name);
  const auto find = [&](const char* suffix) { return rt::sprites().find(name + suffix); };
  // The four are stored by position, so they must stay in the order of `Side`.
  return {{{find("_r"), find("_u"), find("_l"), find("_d")}}, find("_pal")};
}

// Each facing has a sprite of its own, whose frames are the walk frames; `column` picks the
// colours.
rt::Image entity_surf_create(const SourceSprites& sources, int column) {
  rt::Image sheet = blank_sheet();
  for (const Side facing : sides) {
    for (int frame = 0; frame < walk_frames; ++frame) {
      paint_layer(
          sheet, {facing, frame},
          {.sprite = sources.dir_spr[facing], .frame = frame, .swap = {sources.palette, column}});
    }
  }
  return sheet;
}

rt::Image cut_frame(const rt::Image& sheet, int number) {
  // Frames are numbered row by row, as in `SheetCell::frame`: number 6 is column 2 of row 1, with
  // its corner at (80, 40).
  const Cell corner = Cell{number % walk_frames, number / walk_frames} * sheet_cell;
  rt::Image frame(sheet_cell, sheet_cell);
  for (int row = 0; row < sheet_cell; ++row) {
    std::copy_n(&sheet(corner.x, corner.y + row), sheet_cell, &frame(0, row));
  }
  return frame;
}

/// The player's sheet is made of layers, a copy wears its host's, and a few things on the creature
/// layer are no creatures at all.
bool has_own_sheets(rt::ObjectId object) {
  return rt::object_types().is_a(object, Obj::entity) && object != Obj::player &&
         object != Obj::shadow_copy;
}

}  // namespace

rt::OwnedSprite entity_sprite_create(const rt::Image& sheet) {
  constexpr Vec2 middle{sheet_cell / 2.0, sheet_cell / 2.0};
  constexpr int frames = walk_frames * sides.size();
  rt::OwnedSprite sprite = rt::sprites().make(cut_frame(sheet, 0), middle);
  // The sprite is made with frame 0, so the loop adds 1 to 15, in order, as drawing relies on the
  // numbers.
  for (int number = 1; number < frames; ++number) sprite.add_frame(cut_frame(sheet, number));
  return sprite;
}

void Entity_Sprite_Add(rt::ObjectId object) {
  // A kind is built once, however many of its creatures are added.
  if (!has_own_sheets(object) || sheets().entity_sprite_map.contains(object)) return;
  const SourceSprites sources = source_sprites(object);
  if (!sources.complete()) {
    return MV_Error("Failed to swap sprite names for sprite indexes.", Severity::fatal);
  }

  // The entry is created only after the sources have been checked, so a kind that lacks one does
  // not leave an empty list to draw from.
  std::vector<SheetVariant>& variants = sheets().entity_sprite_map[object];
  // This is the last column, not the number of them: a palette 3 wide gives columns 2, 1 and 0,
  // thus three variants. Column 0 swaps each colour for itself and so keeps the art's own colours.
  const int pal_count = rt::sprites()[sources.palette].width - 1;
  for (int column = pal_count; column >= 0; --column) {
    variants.push_back({.sprite = entity_sprite_create(entity_surf_create(sources, column)),
                        .skintone = palette_colour(sources.palette, column, 0)});
  }
}

const SheetVariant* Entity_Find_Sprite(rt::ObjectId object) {
  const auto& cache = sheets().entity_sprite_map;
  const auto entry = cache.find(object);
  // Each call draws anew, so a creature has to keep its variant to look the same. The pointer
  // leads into the floor's cache and ends with `Entity_Sprites_Cleanup`.
  return entry == cache.end() ? nullptr : &rt::rng().element(entry->second);
}

}  // namespace mv
