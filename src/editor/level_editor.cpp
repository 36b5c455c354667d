/*
 * Defines the editor's room, whose entry hook spawns the controller and passes `stay` on, and
 * binds its object types. The hook copies `stay`, since it runs after `Level_Editor` has returned.
 */
#include "editor/level_editor.h"

#include "core/display.h"
#include "editor/editor_controller.h"
#include "editor/placeable.h"
#include "runtime/world/instances.h"
#include "runtime/world/object_types.h"

namespace mv {

rt::Room Level_Editor(bool stay) {
  return {.name = "editor",
          .size = corner_of({room_width_height, room_width_height}),
          .view = {.size = {hud_width, hud_height}},
          .on_enter = [stay] { rt::spawn<CLEAN_controller>().stay = stay; }};
}

void bind_editor(rt::ObjectTypes& types) { types.bind<CLEAN_controller, entry_point_basic>(); }

}  // namespace mv
