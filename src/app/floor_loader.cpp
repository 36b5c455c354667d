/*
 * Builds a floor as a queue of named stages, so that the work is spread over many steps.
 * room_generation fills the queue once, and each Room_Loader call then takes one stage off the
 * front, times it and moves the loading screen's bar. The stages share the generator's plan, which
 * the closures reach through a reference or through `this`, so the loader has to stay alive until
 * the queue is empty. The last stage hands the floor over to play.
 */
#include "app/floor_loader.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <utility>

#include "actors/inventory/scroll_chests.h"
#include "app/culling.h"
#include "app/world_builder.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "core/registry.h"
#include "core/stopwatch.h"
#include "core/text/strings.h"
#include "render/floor_tiles.h"
#include "render/loading_screen.h"
#include "render/sight.h"
#include "render/surfaces.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

/// The loading bar takes the next of these at each stage.
constexpr std::array bar_tints = {Col::white, Col::red, Col::cyan, Col::blue};

struct NextFloor {
  std::optional<GridArray> level;
};

/// The explored map is floor state and needs no registration; its picture does.
void Garbage_Flag() {
  add_garbage([] { surfaces().minimap.free(); });
}

void room_gen_final() {
  rt::host().set_frame_cap(normal_frame_cap);
  rt::host().set_loading(false);
  flow().Paused = false;
  flow().show_loading = false;
  flow().Dalarm[ControllerAlarm::cull] = cull_interval;
  Set_Seed();
}

}  // namespace

void use_level_for_next_floor(GridArray level) { run_state<NextFloor>().level = std::move(level); }

void FloorLoader::room_generation() {
  rt::host().set_frame_cap(lifted_frame_cap);
  rt::host().set_loading(true);

  FloorPlan& plan = generator_.plan();
  // The exchange empties the slot, so a given level serves one floor and the next is generated
  // again.
  if (std::optional<GridArray> level = std::exchange(run_state<NextFloor>().level, std::nullopt)) {
    plan.R_grid = std::move(*level);
  } else {
    // The stage's name is only for display. Each closure runs whatever stage the generator has
    // next, so one entry is needed for each generation stage.
    for (const Stage& stage : generation_stages) {
      Load_Q.push_back({stage.name, [this] { run_generation_stage(); }});
    }
  }
  // room_load must come before grid_to_room, which destroys the plan's level grid when it is done.
  Load_Q.insert(Load_Q.end(), {
                                  {"room_load", [&plan] { room_load(plan); }},
                                  {"grid_to_room", [&plan] { grid_to_room(plan); }},
                                  {"Init_Tiles", Init_Tiles},
                                  {"Load_Fow", [&plan] { Load_Fow(plan.start_room); }},
                                  {"Plant_Determinants", Plant_Determinants},
                                  {"Garbage_Flag", Garbage_Flag},
                                  {"Refresh_Surfaces", Refresh_Surfaces},
                                  {"room_gen_final", room_gen_final},
                              });
  Max_Load = Load_Q.size();
}

void FloorLoader::Room_Loader() {
  const Stopwatch stopwatch;
  // Moved out because pop_front destroys the queue's copy. The queue must not be empty here.
  const LoadStage stage = std::move(Load_Q.front());
  // Popped before show_progress counts, so that the stage just run is counted as done.
  Load_Q.pop_front();
  stage.run();
  // Still the name shown while this stage was next, so the first stage's line has none.
  rt::debug_output(
      fmt::format("{}: {}", loading_screen().debug_load_scripts, number_text(stopwatch.elapsed())));
  show_progress();
}

void FloorLoader::run_generation_stage() {
  try {
    generator_.run_next_stage();
  } catch (const GenerationError& error) {
    MV_Error(error.what(), Severity::fatal);
  }
  // Taking the lines out of the plan keeps a later stage from printing them again.
  for (const std::string& line : std::exchange(generator_.plan().debug_output, {})) {
    rt::debug_output(line);
  }
}

void FloorLoader::show_progress() const {
  const std::size_t stages_run = Max_Load - Load_Q.size();
  LoadingScreen& screen = loading_screen();
  // With a given level there are 8 stages, so after the second the bar stands at 100 * 2 / 8 = 25
  // and takes bar_tints[2], cyan.
  screen.load_progress = 100.0 * static_cast<double>(stages_run) / static_cast<double>(Max_Load);
  screen.load_color = bar_tints[stages_run % bar_tints.size()];
  if (!Load_Q.empty()) screen.debug_load_scripts = Load_Q.front().name;
}

}  // namespace mv
