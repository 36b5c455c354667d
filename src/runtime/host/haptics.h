#pragma once

namespace rt {

/// What a pad's two motors do, each from 0 to 1. The default stops them.
struct Rumble {
  double heavy = 0;
  double light = 0;
  int milliseconds = 0;
};

/// How a numbered haptic effect feels on a pad; an unknown one is still.
Rumble rumble_for(int effect);

}  // namespace rt
