#pragma once

#include "runtime/graphics/backend.h"

namespace rt {

class Renderer;

/// What one `Surface` variable holds just now. Targets and samplers refer to the slot and not to
/// the texture, so they follow when the surface is freed or made again.
struct SurfaceSlot {
  Renderer* renderer = nullptr;  ///< null while there is no surface
  RenderTarget target;

  bool exists() const { return renderer != nullptr; }
};

}  // namespace rt
