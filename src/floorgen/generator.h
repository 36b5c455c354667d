#pragma once

#include <cstddef>
#include <span>

#include "floorgen/stages.h"

namespace mv {

/// Whether the cells beside both stairs are open, and joined by a walk that needs no key.
bool is_passable(const GridArray& level);

/// Builds a floor one stage at a time. When a stage fails, or the finished floor is not passable,
/// it starts again from another seed and catches up at once, so that its caller sees every stage
/// run exactly once.
class FloorGenerator {
 public:
  static constexpr int max_attempts = 16;

  explicit FloorGenerator(const FloorRequest& request,
                          std::span<const Stage> stages = generation_stages)
      : stages_(stages), plan_(request) {}

  bool done() const { return stages_run_ == stages_.size(); }
  /// Throws the last attempt's `GenerationError` once the attempts are spent.
  void run_next_stage();

  /// When done, its `random` stands where the rolls of the treasure chests go on from.
  FloorPlan& plan() { return plan_; }

 private:
  void run_from(std::size_t first);

  std::span<const Stage> stages_;
  std::size_t stages_run_ = 0;
  FloorPlan plan_;
};

/// Runs every stage. The plan's `attempt` tells how many tries it took.
FloorPlan generate_floor(const FloorRequest& request);

}  // namespace mv
