#pragma once

// The surfaces that a frame is put together in. Any of them may be lost at any time, and none is
// made while the game is in the background.

#include <optional>

#include "core/game.h"
#include "runtime/graphics/graphics.h"

namespace mv {

/// What `Surface_Check` can make. The decal surface is in "effects/decal_layer.h".
enum class SurfaceIndex {
  water,
  world,
  distortion,
  decals,
  minimap,
  darkness,
  second_water,
  inventory,
  entities,
  count,
};

struct Surfaces {
  rt::Surface WAT;
  rt::Surface surf;       ///< the view is drawn into it, at the window's resolution
  rt::Surface surfglass;  ///< bends the picture: red across, green down, 128 not at all
  rt::Surface minimap;    ///< a pixel for each cell, clear where none is painted
  rt::Surface screen;     ///< the darkness
  rt::Surface WATGLASS;
  rt::Surface inventory_surf;
  rt::Surface entity_surf;
};
inline Surfaces& surfaces() { return run_state<Surfaces>(); }

/// Makes that surface if it is missing. False when there is no such index.
bool Surface_Check(SurfaceIndex index);
/// Also asks for the inventory to be painted again.
void Surfaces_Check_All();
void Surfaces_Free();
/// Asks the next draw to make every surface again.
void Refresh_Surfaces();
/// Does what was asked. The world surface, whose pass is under way, stays if it exists.
void serve_surface_refresh();

/// For runs of drawing that hop between surfaces: changes the target only when it differs.
class SurfaceTargeter {
 public:
  /// The caller numbers its surfaces from 1. Gives the number of the target.
  int surface_targeter(const rt::Surface& surface, int number);
  const rt::Surface& surface_targeter2(const rt::Surface& surface);

 private:
  void aim_at(const rt::Surface& surface, int number);

  std::optional<rt::DrawGuard> guard_;
  const rt::Surface* surface_ = nullptr;
  int number_ = 0;
};

}  // namespace mv
