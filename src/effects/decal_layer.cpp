/*
 * Paints marks onto the floor's surface and rebuilds them when that surface is lost. Stains are
 * painted at once and also recorded; particles leave their marks through `print_decals`.
 */
#include "effects/decal_layer.h"

#include "effects/particles.h"
#include "runtime/graphics/graphics.h"
#include "runtime/particles/particles.h"

namespace mv {
namespace {

constexpr int replayed_steps = 100;

}  // namespace

void stain_floor(const Rect& area, Colour colour, double alpha) {
  DecalLayer& layer = decal_layer();
  // Returns before recording, so a later repaint does not bring this stain back.
  if (!layer.background.exists()) return;
  layer.stains.push_back({area, colour, alpha});
  const auto target = rt::gfx().target(layer.background);
  rt::gfx().fill_rect(area, colour, alpha);
}

void print_decals() {
  const auto target = rt::gfx().target(decal_layer().background);
  PS(psys_surf).draw();
}

void repaint_decals() {
  const auto target = rt::gfx().target(decal_layer().background);
  for (const auto& [area, colour, alpha] : decal_layer().stains) {
    rt::gfx().fill_rect(area, colour, alpha);
  }
  replay_decals();
  // Replayed particles are run through 100 steps at once, printing before each update so that
  // their starting places are marked too.
  for (int step = 0; step < replayed_steps; ++step) {
    print_decals();
    PS(psys_surf).update();
  }
}

bool any_decals() { return !decals().SurfPartCache.empty() || !decal_layer().stains.empty(); }

}  // namespace mv
