#include "render/fog.h"

#include "core/floor_flow.h"
#include "effects/depths.h"
#include "render/darkness.h"
#include "render/surfaces.h"

namespace mv {
namespace {

constexpr double fog_rise = 4;  // like the walls, which stand above their cells

void Overscreen_Draw() {
  if (flow().show_loading) return;
  Overlay_Tiles_New();
  darkness().shadow_refreshed = false;
}

}  // namespace

void overlay_controller::on_create() {
  image_speed = 0;
  depth = Depth::fog;
}

void overlay_controller::on_draw() { Overscreen_Draw(); }

void Overlay_Tiles_New() {
  const auto shader = rt::gfx().use(rt::gfx().shader("FOV_Shader"));
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  rt::gfx().draw_surface(surfaces().minimap, {0, -fog_rise},
                         {.scale = cell_size, .colour = Col::black});
}

}  // namespace mv
