#pragma once

#include <array>

#include "core/basics.h"

namespace mv {

/// The mouse pointer of a desktop: a mark, and four more that spring after it.
class Reticle {
 public:
  void Reticle_Init();
  void Reticle_Step();
  void Reticle_Draw() const;

 private:
  EnumArray<Side, Vec2, sides.size()> marks_{};  ///< in window pixels
};

}  // namespace mv
