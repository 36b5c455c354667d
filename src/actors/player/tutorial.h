#pragma once

#include "core/floor_flow.h"
#include "core/settings.h"

namespace mv {

/// The hint that a new player is shown. The numbers are stored with the settings.
enum class TutorialStage { move, use_item, done };

inline TutorialStage tutorial_stage() {
  const double stage = settings().SETTING[Setting::tutorial_stage];
  if (stage == 0) return TutorialStage::move;
  return stage == 1 ? TutorialStage::use_item : TutorialStage::done;
}

struct Tutorial {
  double tut_progress = 0;  ///< the hints' animation clock, in ticks
};
inline Tutorial& tutorial() { return run_state<Tutorial>(); }

/// Moves on to the next hint, if the one showing teaches what the player has just done.
void lesson_learnt(TutorialStage lesson);

/// For a dialogue to run: the hints fade in again a little later.
inline void start_tutorial() {
  constexpr double delay_ticks = 60;
  flow().Dalarm[ControllerAlarm::restart_tutorial] = delay_ticks;
}

}  // namespace mv
