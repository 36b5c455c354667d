/*
 * Redraws items, creatures and chests onto a surface of their own by calling their usual on_draw
 * under a view that starts at the world view's corner. The three groups are drawn in that order,
 * so chests cover creatures and creatures cover items. Without the surface nothing happens.
 */
#include "render/entity_layer.h"

#include "actors/creatures/entity.h"
#include "actors/objects/chests.h"
#include "core/display.h"
#include "render/surfaces.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

void entity_surf_draw_scale(rt::Instance& instance) {
  if (instance.visible) instance.on_draw();
}

void draw_with_weapon(entity& creature) {
  constexpr double overhead_from = 45;
  constexpr double overhead_to = 135;
  rt::Instance* weapon = creature.M.get();
  // Between 45 and 135 degrees, ends included, the weapon is drawn first and its holder covers it:
  // at 90 it lies behind, at 200 in front.
  const bool behind = weapon != nullptr && weapon->image_angle >= overhead_from &&
                      weapon->image_angle <= overhead_to;
  if (behind) entity_surf_draw_scale(*weapon);
  entity_surf_draw_scale(creature);
  if (weapon != nullptr && !behind) entity_surf_draw_scale(*weapon);
}

}  // namespace

void entity_surf_step() {
  if (!surfaces().entity_surf.exists()) return;
  const auto target = rt::gfx().target(surfaces().entity_surf);
  const auto scaled =
      rt::gfx().view(Rect::at(rt::world().view().position, {hud_width, hud_height}));
  rt::gfx().clear();
  for (rt::Instance& item : rt::instances_of(Obj::item_basic)) entity_surf_draw_scale(item);
  for (entity& creature : rt::instances_of<entity>()) draw_with_weapon(creature);
  for (treasure_chest_basic& chest : rt::instances_of<treasure_chest_basic>()) {
    // The flag is up for this draw alone; leaving it set would carry over into the chest's other
    // draws.
    chest.true_draw = true;
    entity_surf_draw_scale(chest);
    chest.true_draw = false;
  }
}

}  // namespace mv
