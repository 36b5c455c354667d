/*
 * Turns the dungeon's mask grid into a picture of one pixel per cell, adds it to a copy of a
 * template sprite that the dungeon then owns, and shows that frame on the wall instance if there
 * is one.
 */
#include "altgen/older/wall_mask.h"

#include <fmt/core.h>

#include <utility>

#include "core/dungeon.h"
#include "runtime/host/host.h"
#include "runtime/image.h"
#include "runtime/world/instance.h"

namespace mv {
namespace {

constexpr std::string_view template_name = "dungeon_mask_template_spr";
constexpr int mask_frame = 1;

rt::Image picture_of(const Grid<int>& mask) {
  constexpr rt::Pixel solid{.red = 255, .green = 255, .blue = 255, .alpha = 255};
  rt::Image picture(mask.width(), mask.height());
  for (const Cell cell : mask.bounds()) {
    // Only 1 turns solid; other values leave the pixel as the image was made.
    if (mask[cell] == 1) picture(cell.x, cell.y) = solid;
  }
  return picture;
}

}  // namespace

void mask_to_room_old() {
  Dungeon& floor = dungeon();
  rt::OwnedSprite mask = rt::sprites().copy(rt::sprites().find(template_name));
  if (!mask) rt::fatal_error(fmt::format("Failed to duplicate {}.", template_name));
  mask.add_frame(picture_of(floor.mask_grid));
  mask.make_precise();
  floor.dungeon_mask = std::move(mask);

  if (rt::Instance* walls = floor.True_Wall_Id.get()) {
    walls->sprite_index = floor.dungeon_mask.id();
    walls->image_index = mask_frame;
    walls->image_speed = 0;
    // A pixel stands for a cell, so this stretches it to a cell's size in the room.
    walls->image_scale = {cell_size, cell_size};
  }
}

}  // namespace mv
