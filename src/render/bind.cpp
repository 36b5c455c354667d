/*
 * Connects the render code to the runtime: bind_render binds the controller classes and supplies a
 * GroundPainter, through which users of FloorPainter draw the ground surfaces and retile cells.
 */
#include "render/bind.h"

#include "effects/decal_layer.h"
#include "effects/walls.h"
#include "render/controller_basic.h"
#include "render/floor_tiles.h"
#include "render/fog.h"
#include "render/surfaces.h"
#include "render/water_layer.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

class GroundPainter final : public FloorPainter {
 public:
  void draw_ground_layers() override {
    Surface_Check(SurfaceIndex::decals);
    Surface_Check(SurfaceIndex::water);
    // Water is drawn last, so it lies over the decals.
    if (any_decals()) rt::gfx().draw_surface(decal_layer().background);
    draw_water_layer();
  }

  void retile(Cell cell) override { redraw_tile(cell); }
};

}  // namespace

void bind_render(rt::ObjectTypes& types) {
  types.bind<controller_basic, overlay_controller>();
  supply<FloorPainter>(std::make_unique<GroundPainter>());
}

}  // namespace mv
