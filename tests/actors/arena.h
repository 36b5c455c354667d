/*
 * Builds a bare floor for tests and moves its time forward. The constructor binds the object types
 * and fills the shared tables before it enters the room, then walls the border. Time passes only
 * through frame, which run_ticks and run_until repeat, so tests count in ticks and not in real
 * time.
 */
#pragma once

#include "actors/creatures/entity.h"
#include "app/object_classes.h"
#include "baked_options.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/settings.h"
#include "effects/particles.h"
#include "effects/walls.h"
#include "items/templates.h"
#include "items/treasure.h"
#include "runtime/runtime.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace mv {

/// An empty walled floor with no controller: only what a test puts there lives on it.
class Arena {
 public:
  static constexpr Vec2 middle{520, 520};
  static constexpr int frames_per_tick = 2;

  explicit Arena(const rt::RuntimeOptions& options = rt::test::baked_options()) : runtime(options) {
    bind_object_classes(rt::object_types());
    Settings_Init();
    Display_Init();
    particle_system_init();
    Define_SSDefine([] {});
    Food_Init();
    Redefine_Treasure_Maps();
    rt::world().goto_room(
        rt::world().add_room({.size = corner_of({room_width_height, room_width_height}),
                              .view = {.position = middle - view_size / 2, .size = view_size},
                              .instances = {{Obj::back_controller}}}));
    // Border cells are those outside the floor once it is shrunk by border_depth.
    for (const Cell cell : whole_floor) {
      if (!whole_floor.grown(-border_depth).contains(cell)) block(cell);
    }
    mask_to_room();
    dungeon().sanity_grid.fill(1);
  }
  // Instances go first, while both `game` and `runtime` still exist; members are destroyed only
  // after this body.
  ~Arena() { runtime.free_instances(); }

  void build_wall(const Region& cells) {
    for (const Cell cell : cells) block(cell);
    mask_to_room();
  }

  /// A creature so far from the middle.
  static entity& spawn(rt::ObjectId kind, Vec2 offset = {}) {
    return *rt::as<entity>(&rt::spawn(kind, middle + offset));
  }
  /// One that stands still and does nothing of its own accord.
  static entity& dummy(rt::ObjectId kind, Vec2 offset = {}) {
    // Only the mind is switched off: a dummy still burns, gets stunned and takes hits.
    entity& creature = spawn(kind, offset);
    creature.Estat.behaviour = Behaviour::none;
    creature.Dalarm[ActorAlarm::ai_tick] = DeltaAlarms::idle;
    return creature;
  }

  void frame() {
    // Each frame is half a tick, and the clock moves before the particles and the runtime do.
    timing().advance(1 / ticks_per_second / frames_per_tick);
    Particle_Step();
    runtime.frame();
  }
  void run_ticks(int ticks) {
    for (int count = 0; count < ticks * frames_per_tick; ++count) frame();
  }
  /// False when `done` still fails after so many ticks.
  template <class Done>
  bool run_until(Done done, int ticks) {
    // `done` is asked before each frame and once more at the end, so a condition that already
    // holds costs no frame.
    for (int count = 0; count < ticks * frames_per_tick && !done(); ++count) frame();
    return done();
  }

  // Declared before `game`, so it is built first and destroyed last.
  rt::Runtime runtime;
  Game game;

 private:
  static void block(Cell cell) {
    // Both grids are marked together so that they agree on which cells are walls.
    dungeon().mask_grid[cell] = 1;
    dungeon().MPGrid.block(cell);
  }
};

}  // namespace mv
