/*
 * Keeps an off-screen picture behind a shared slot, so that a variable can be freed or refilled
 * while others still refer to it. Sizes, reads and clears first ask whether the slot holds a
 * surface; without one, sizes are 0, reads are blank and a clear does nothing.
 */
#include "runtime/graphics/surface.h"

#include "runtime/graphics/pixels.h"
#include "runtime/graphics/renderer.h"

namespace rt {

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this == &other) return *this;
  free();
  // A slot made earlier is kept, since a target may share it: the new surface moves into that
  // slot, and the old pointer stays good.
  if (!slot_) {
    slot_ = std::move(other.slot_);
  } else if (other.exists()) {
    other.slot_->renderer->move_surface(*other.slot_, *slot_);
  }
  return *this;
}

bool Surface::exists() const { return slot_ && slot_->exists(); }

void Surface::free() {
  if (exists()) slot_->renderer->free_surface(*slot_);
}

int Surface::width() const { return exists() ? slot_->target.width : 0; }

int Surface::height() const { return exists() ? slot_->target.height : 0; }

void Surface::clear(Colour colour, double alpha) {
  if (exists()) slot_->renderer->clear(slot_->target, colour, alpha);
}

Colour Surface::pixel(Cell at) const { return read(Region::around(at, 0))(0, 0).colour(); }

Image Surface::read(const Region& part) const {
  return exists() ? slot_->renderer->read(slot_->target, part) : blank_image(part);
}

const std::shared_ptr<SurfaceSlot>& Surface::slot() const {
  if (!slot_) slot_ = std::make_shared<SurfaceSlot>();
  return slot_;
}

}  // namespace rt
