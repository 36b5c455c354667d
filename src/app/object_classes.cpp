/*
 * Fills the runtime's type list in two steps: the object table is declared first, and classes are
 * then attached to its entries. Most areas do this in a bind function of their own, while the few
 * classes without one are named directly in the calls here.
 */
#include "app/object_classes.h"

#include "actors/bosses/bind.h"
#include "actors/creatures/bind.h"
#include "actors/inventory/bind.h"
#include "actors/objects/bind.h"
#include "actors/player/bind.h"
#include "actors/weapons/bind.h"
#include "app/controller.h"
#include "app/debug/debug_objects.h"
#include "core/objects.h"
#include "editor/level_editor.h"
#include "effects/popper.h"
#include "effects/walls.h"
#include "render/bind.h"
#include "runtime/world/object_types.h"
#include "title/title_screen.h"

namespace mv {

void bind_object_classes(rt::ObjectTypes& types) {
  types.declare(object_table());
  types.bind<activate_basic, obstacle_basic, back_controller, solid_basic, popper>();
  bind_creatures(types);
  bind_loot(types);
  bind_fixtures(types);
  bind_bosses(types);
  bind_player(types);
  bind_weapons(types);
  bind_render(types);
  bind_title(types);
  bind_editor(types);
  types.bind<controller, debug_sprite, debugging_point>();
}

}  // namespace mv
