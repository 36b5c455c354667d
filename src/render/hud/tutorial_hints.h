#pragma once

namespace mv {

/// Each step while the inventory is closed: fades the movement hint in.
void step_tutorial();
void draw_tutorial();

}  // namespace mv
