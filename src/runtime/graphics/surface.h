#pragma once

#include <memory>

#include "runtime/colour.h"
#include "runtime/data/grid.h"
#include "runtime/image.h"
#include "runtime/math.h"

namespace rt {

struct SurfaceSlot;

/// An off-screen picture to draw into, made by `gfx().make_surface`. It may be lost at any time.
/// One that does not exist has size 0, draws nothing and swallows what is drawn into it.
///
/// It may be freed, or assigned a new surface, while it is the target: drawing carries on into
/// whatever this variable then holds.
class Surface {
 public:
  Surface() = default;
  Surface(Surface&& other) noexcept = default;
  Surface& operator=(Surface&& other) noexcept;
  ~Surface() { free(); }

  bool exists() const;
  void free();

  int width() const;
  int height() const;
  Vec2 size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }

  void clear(Colour colour = Col::black, double alpha = 0);

  // Reading back waits for all drawing to finish. What lies outside reads as transparent black.
  Colour pixel(Cell at) const;
  Image read(const Region& part) const;
  Image read() const { return read({0, 0, width() - 1, height() - 1}); }

 private:
  friend class Graphics;

  /// Made on demand, so that even an empty variable can be targeted and filled later.
  const std::shared_ptr<SurfaceSlot>& slot() const;

  mutable std::shared_ptr<SurfaceSlot> slot_;
};

}  // namespace rt
