#pragma once

#include <array>

#include "core/game.h"
#include "runtime/world/instance.h"

namespace mv {

/// Every timer and speed is in ticks, whatever the frame rate.
inline constexpr double ticks_per_second = 30;
/// The `scale` of a game that stands still. It is not 0, since some callers divide by time.
inline constexpr double frozen_scale = 1e-12;

/// Game time can be slowed or frozen; real time cannot.
struct Timing {
  double time_factor = 1;           ///< game ticks this frame
  double inde_time_factor = 1;      ///< real ticks this frame
  int TF_update = 1;                ///< whole game ticks this frame, 0 to 3
  int ITF_update = 1;               ///< whole real ticks this frame, 0 to 3
  long TF_update_step = 0;          ///< running count of whole game ticks
  double scale = ticks_per_second;  ///< game ticks per real second

  double localDT = 0;       ///< this frame's counted length in seconds
  bool dtRestored = false;  ///< the last frame was long, and was counted as the one before it
  double TF_cycle = 1;
  double ITF_cycle = 1;

  /// Counts a frame that lasted `seconds`.
  void advance(double seconds);

  bool even_tick() const { return TF_update_step % 2 == 0; }
  /// Whether game time stands still, as behind the inventory.
  bool frozen() const { return scale <= frozen_scale; }
};
inline Timing& timing() { return run_state<Timing>(); }
inline double time_factor() { return timing().time_factor; }
inline double inde_time_factor() { return timing().inde_time_factor; }

/// For the controller that drives time: on creation, and first in each begin step.
void Delta_Timing_Init();
void DT_Step();

/// Countdowns in ticks. A slot that runs out fires its owner's user event of the same number.
/// Index them with a plain enumeration of the owner's.
class DeltaAlarms {
 public:
  static constexpr double idle = -1;
  static constexpr int capacity = 16;

  explicit DeltaAlarms(int slots) : slots_(slots) { ticks_.fill(idle); }

  int slots() const { return slots_; }
  double& operator[](int slot) { return ticks_[slot]; }
  double operator[](int slot) const { return ticks_[slot]; }
  bool armed(int slot) const { return ticks_[slot] > idle; }

  /// Takes `elapsed` ticks off an armed slot. True when it ran out; it is then idle.
  bool count_down(int slot, double elapsed);

 private:
  std::array<double, capacity> ticks_;
  int slots_;
};

/// `DeltaAlarms Dalarm = Delta_Alarm_Init();`
inline DeltaAlarms Delta_Alarm_Init() { return DeltaAlarms(13); }
inline DeltaAlarms Delta_Alarm_Init_Ext() { return DeltaAlarms(DeltaAlarms::capacity); }

/// Counts down in game time. At most one slot fires, the lowest; those above it wait this step.
void Delta_Alarm_Step(rt::Instance& owner, DeltaAlarms& alarms);
/// Counts one slot down in game time. If its event arms it again, that loses this frame too.
void Delta_Alarm_Step_Basic(rt::Instance& owner, DeltaAlarms& alarms, int slot);

/// Sets built-in motion from a speed per tick, which the mover keeps in `anchored_speed`.
template <class Mover>
void Dmotion_set(Mover& mover, double direction, double speed) {
  mover.direction = direction;
  mover.anchored_speed = speed;
  mover.speed = speed * time_factor();
}

}  // namespace mv
