#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "core/frame_caps.h"
#include "floorgen/generator.h"

namespace mv {

/// Has the next floor built from a finished level grid, of a floor's size, in place of a generated
/// one. It needs a start mark and stairs up.
void use_level_for_next_floor(GridArray level);

/// Builds a floor one stage a step, so that the loading screen is drawn in between.
class FloorLoader {
 public:
  explicit FloorLoader(const FloorRequest& request) : generator_(request) {}
  FloorLoader(const FloorLoader&) = delete;
  FloorLoader& operator=(const FloorLoader&) = delete;

  /// Queues the stages and lifts the frame-rate cap.
  void room_generation();
  /// Runs the next stage. The last one clears `show_loading`.
  void Room_Loader();

 private:
  struct LoadStage {
    std::string_view name;
    std::function<void()> run;
  };

  void run_generation_stage();
  void show_progress() const;

  FloorGenerator generator_;
  std::deque<LoadStage> Load_Q;
  std::size_t Max_Load = 0;
};

}  // namespace mv
