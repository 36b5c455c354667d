#pragma once

#include <vector>

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/graphics/tiles.h"
#include "runtime/world/instance.h"

namespace mv {

class entity;

/// Swallows creatures. The player climbs out again, hurt; anything else is lost.
class pit : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::pit;

  void on_create() override;
  void on_destroy() override;
  void on_alarm(int slot) override;
  void on_step() override;
  void on_end_step() override { hold_victims(); }
  void on_draw() override;

  /// A creature calls this on every step that it touches the pit.
  void swallow(entity& victim);

  struct Fall {
    Handle<entity> victim;
    double fade = 1;
  };
  std::vector<Fall> pitted;  ///< in the order they fell

 private:
  Vec2 centre() const { return position() + half_cell; }
  void hold_victims();
  void let_out(entity& hero) const;

  rt::TileId tile_ = rt::TileId::none;
};

}  // namespace mv
