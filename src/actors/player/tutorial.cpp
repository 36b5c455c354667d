/*
 * Moves the saved tutorial stage on by one, but only when the lesson learnt is the one showing.
 */
#include "actors/player/tutorial.h"

#include "effects/scene.h"

namespace mv {

void lesson_learnt(TutorialStage lesson) {
  if (lesson != tutorial_stage()) return;
  ++settings().SETTING[Setting::tutorial_stage];
  if (lesson == TutorialStage::move) {
    tutorial().tut_progress = 0;
  } else {
    hud().tut_begin = 0;
  }
}

}  // namespace mv
