/*
 * Drives the stages over one plan and judges the finished floor. A stage that gives up and a floor
 * without a walk between its stairs raise the same kind of exception, so a single handler covers
 * both: it swaps in a fresh plan and replays the stages up to the one asked for.
 */
#include "floorgen/generator.h"

#include <utility>

#include "floorgen/level_queries.h"

namespace mv {

bool is_passable(const GridArray& level) {
  const std::optional<Cell> top = landing_of(level, Obj::ascend);
  const std::optional<Cell> bottom = landing_of(level, Obj::decend);
  if (!top || !bottom) return false;

  const Grid<int>& objects = level[Layer::object];
  rt::PathGrid ways = blocked_by(level[Layer::wall]);
  for (const Cell cell : objects.bounds()) {
    // Stepping on stairs leaves the floor, and nobody can arrive inside a shut door.
    const int code = objects[cell];
    const bool door_on_landing = (cell == top || cell == bottom) && is_door(code);
    if (code == code_of(Obj::locked_door) || is_stairs(code) || door_on_landing) ways.block(cell);
  }
  return ways.find_cells(*top, *bottom).has_value();
}

void FloorGenerator::run_next_stage() {
  // Counted before it runs, because run_from stops at this count and done() must already hold when
  // the last stage's floor is checked.
  std::size_t first = stages_run_++;
  while (true) {
    try {
      run_from(first);
      return;
    } catch (const GenerationError& error) {
      if (plan_.attempt == max_attempts) throw;
      plan_ = FloorPlan(plan_.request, plan_.attempt + 1);
      // Added after the swap, since the old plan takes its debug_output with it.
      plan_.debug_output.emplace_back(error.what());
      first = 0;
    }
  }
}

void FloorGenerator::run_from(std::size_t first) {
  for (std::size_t stage = first; stage < stages_run_; ++stage) stages_[stage].run(plan_);
  if (done() && !is_passable(plan_.R_grid)) {
    throw GenerationError("No open way from ascend to descend found.");
  }
}

FloorPlan generate_floor(const FloorRequest& request) {
  FloorGenerator generator(request);
  while (!generator.done()) generator.run_next_stage();
  return std::move(generator.plan());
}

}  // namespace mv
