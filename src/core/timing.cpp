#include "core/timing.h"

#include <utility>

#include "runtime/host/host.h"

namespace mv {
namespace {

/// Frames slower than this are not counted at face value.
constexpr double minFPS = 20;
constexpr double longest_frame = 1 / minFPS;
constexpr double greatest_time_factor = 150;
constexpr double most_ticks_a_frame = 3;
constexpr double longest_countdown = 1e10;

/// Adds a frame's ticks to an accumulator and takes the whole ones out.
int take_whole_ticks(double& cycle, double ticks) {
  cycle = std::clamp(cycle + ticks, 0.0, most_ticks_a_frame);
  const int whole = static_cast<int>(cycle);
  cycle -= whole;
  return whole;
}

}  // namespace

void Timing::advance(double seconds) {
  const double dtPrevious = std::exchange(localDT, seconds);
  const bool is_long = seconds > longest_frame;
  // One hitch is skipped over; a run of them slows the game down instead.
  if (is_long) localDT = dtRestored ? longest_frame : dtPrevious;
  dtRestored = is_long;

  inde_time_factor = localDT * ticks_per_second;
  time_factor = std::clamp(localDT * scale, frozen_scale, greatest_time_factor);
  TF_update = take_whole_ticks(TF_cycle, time_factor);
  TF_update_step += TF_update;
  ITF_update = take_whole_ticks(ITF_cycle, inde_time_factor);
}

void Delta_Timing_Init() {
  timing() = {.inde_time_factor = inde_time_factor(), .localDT = rt::host().frame_seconds()};
}

void DT_Step() { timing().advance(rt::host().frame_seconds()); }

bool DeltaAlarms::count_down(int slot, double elapsed) {
  if (!armed(slot)) return false;
  const double left = ticks_[slot] - elapsed;
  ticks_[slot] = left <= 0 ? idle : std::min(left, longest_countdown);
  return left <= 0;
}

void Delta_Alarm_Step(rt::Instance& owner, DeltaAlarms& alarms) {
  const double elapsed = time_factor();
  for (int slot = 0; slot < alarms.slots(); ++slot) {
    if (alarms.count_down(slot, elapsed)) return owner.on_user_event(slot);
  }
}

void Delta_Alarm_Step_Basic(rt::Instance& owner, DeltaAlarms& alarms, int slot) {
  if (!alarms.count_down(slot, time_factor())) return;
  owner.on_user_event(slot);
  alarms[slot] = std::clamp(alarms[slot] - time_factor(), DeltaAlarms::idle, longest_countdown);
}

}  // namespace mv
