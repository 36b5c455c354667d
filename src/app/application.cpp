/*
 * Wires the game together, binding its classes and registering its rooms in the order they are
 * entered, and frees the instances at the end.
 */
#include "app/application.h"

#include <memory>
#include <utility>

#include "app/boot.h"
#include "app/floor_change.h"
#include "app/object_classes.h"
#include "editor/level_editor.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"
#include "title/title_screen.h"

namespace mv {

Application::Application(const rt::RuntimeOptions& options, bool stay_in_editor)
    : save_folder_(std::in_place, options), runtime_(options) {
  save_folder_->delete_unfinished_writes();
  add_rooms(stay_in_editor);
}

Application::Application(const rt::RuntimeOptions& options, Unplayed) : runtime_(options) {
  add_rooms(false);
}

void Application::add_rooms(bool stay_in_editor) {
  bind_object_classes(rt::object_types());
  supply<FloorChanger>(std::make_unique<DungeonFloors>());

  // The dungeon's room is added by the start-up.
  rt::world().add_room(startup_room());
  rt::world().add_room(Level_Editor(stay_in_editor));
  rt::world().add_room(title_room());
  rt::world().goto_next_room();
}

// Members are destroyed in reverse order, `game_` before `runtime_`, so the instances are freed
// here, while the game's state still exists.
Application::~Application() { runtime_.free_instances(); }

}  // namespace mv
