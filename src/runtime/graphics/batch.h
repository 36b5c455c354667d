#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/graphics/backend.h"

namespace rt {

/// Gathers quads for as long as they can share one draw call.
class Batch {
 public:
  explicit Batch(GraphicsBackend& backend) : backend_(backend) {}

  void add(const DrawCall& call, const GpuQuad& quad) {
    if (call != call_ || quads_.size() == DrawCall::max_quads) {
      flush();
      call_ = call;
    }
    quads_.push_back(quad);
  }

  void flush() {
    if (quads_.empty()) return;
    backend_.draw(call_, quads_);
    quads_.clear();
    ++calls_;
  }
  /// Call before changing, reading or freeing a texture.
  void flush_if_using(TextureId texture) {
    if (call_.target.texture == texture || std::ranges::count(call_.textures, texture) > 0) flush();
  }
  /// Call before changing a uniform.
  void flush_if_using(ProgramId program) {
    if (call_.program == program) flush();
  }

  /// The texture of the quad added last.
  TextureId texture() const { return call_.textures[0]; }
  /// The draw calls made since this was last asked.
  int take_call_count() { return std::exchange(calls_, 0); }

 private:
  GraphicsBackend& backend_;
  DrawCall call_;
  std::vector<GpuQuad> quads_;
  int calls_ = 0;
};

}  // namespace rt
