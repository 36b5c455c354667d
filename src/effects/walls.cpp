#include "effects/walls.h"

#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "effects/depths.h"

namespace mv {

void back_controller::on_create() {
  solid = true;
  if (object_index() != object) return;
  image_scale = {cell_size, cell_size};
  image_speed = 0;
  depth = Depth::ground_layers;
  dungeon().True_Wall_Id = *this;
}

void back_controller::on_draw() {
  if (flow().show_loading) return;
  if (object_index() == object) {
    supplied<FloorPainter>().draw_ground_layers();
  } else {
    draw_self();
  }
}

// The same cells on every system: the runtime draws alike everywhere, and at the mask's scale of 16
// a pixel's shift would move every wall a cell.
void mask_to_room() {
  Dungeon& floor = dungeon();
  floor.dungeon_mask = rt::sprites().make_mask(floor.mask_grid, 1);
  if (rt::Instance* walls = floor.True_Wall_Id.get()) walls->sprite_index = floor.dungeon_mask.id();
}

bool remove_wall(Cell cell) {
  Dungeon& floor = dungeon();
  if (!whole_floor.grown(-1).contains(cell) || floor.mask_grid[cell] == 0) return false;

  floor.tiles[Layer::wall][cell] = Tile::none;
  floor.tiles[Layer::decoration][cell] = Tile::none;
  floor.mask_grid[cell] = 0;
  floor.MPGrid.free(cell);
  floor.mm_grid[cell] = Col::blue;
  if (explored().seen(cell)) explored().reveal(cell);
  mask_to_room();
  supplied<FloorPainter>().retile(cell);
  return true;
}

}  // namespace mv
