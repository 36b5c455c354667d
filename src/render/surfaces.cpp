/*
 * Keeps the frame's surfaces in being: a check makes its surface when it is missing and has its
 * content painted again where that would otherwise be lost. A refresh is only flagged when asked
 * for; serving it frees everything except the world surface and runs all the checks. The targeter
 * at the end holds one draw guard and replaces it when the wanted surface changes.
 */
#include "render/surfaces.h"

#include "core/display.h"
#include "core/settings.h"
#include "effects/decal_layer.h"
#include "effects/scene.h"
#include "render/darkness.h"
#include "render/minimap.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr Vec2 floor_cells{room_width_height, room_width_height};

/// True when it made the surface.
bool make_if_missing(rt::Surface& surface, Vec2 size) {
  // Out of focus this gives false as well, so callers repaint only onto a surface that was really
  // made.
  if (surface.exists() || !flow().focused) return false;
  surface = rt::gfx().make_surface(size);
  return true;
}

Vec2 water_size() {
  return settings().surface_mode() == SurfaceMode::all ? display().size() : view_size;
}

void WAT_check() { make_if_missing(surfaces().WAT, water_size()); }

void surf_check() {
  make_if_missing(surfaces().surf, display().size());
  // Set on every check, also when the surface already existed.
  rt::world().view().surface = &surfaces().surf;
}

void surfglass_check() {
  const bool coarse = settings().surface_mode() == SurfaceMode::none;
  make_if_missing(surfaces().surfglass, coarse ? view_size : display().size());
}

void background_check() {
  // A new surface holds none of the earlier decals, so they have to be painted again at once.
  if (make_if_missing(decal_layer().background, floor_cells * cell_size)) repaint_decals();
}

void minimap_check() {
  if (make_if_missing(surfaces().minimap, floor_cells)) refresh_minimap();
}

void screen_check() { make_if_missing(surfaces().screen, darkness_size); }
void waterglass_check() { make_if_missing(surfaces().WATGLASS, water_size()); }
void inventory_surf_check() { make_if_missing(surfaces().inventory_surf, display().size()); }
void entity_surf_check() { make_if_missing(surfaces().entity_surf, display().size()); }

constexpr int surface_count = static_cast<int>(SurfaceIndex::count);
// Indexed by `SurfaceIndex`, so the order here must follow that enum entry for entry.
constexpr EnumArray<SurfaceIndex, void (*)(), surface_count> checks{
    {WAT_check, surf_check, surfglass_check, background_check, minimap_check, screen_check,
     waterglass_check, inventory_surf_check, entity_surf_check}};

void free_all_but_world() {
  Surfaces& all = surfaces();
  for (rt::Surface* surface : {&all.surfglass, &all.WAT, &all.WATGLASS, &decal_layer().background,
                               &all.screen, &all.minimap, &all.inventory_surf, &all.entity_surf}) {
    surface->free();
  }
}

}  // namespace

bool Surface_Check(SurfaceIndex index) {
  if (index < SurfaceIndex::water || index >= SurfaceIndex::count) return false;
  checks[index]();
  return true;
}

void Surfaces_Check_All() {
  for (const auto check : checks) check();
  hud().inv_surf_refresh = true;
}

void Surfaces_Free() {
  surfaces().surf.free();
  free_all_but_world();
}

void Refresh_Surfaces() { flow().refresh = true; }

void serve_surface_refresh() {
  free_all_but_world();
  Surfaces_Check_All();
  flow().refresh = false;
}

int SurfaceTargeter::surface_targeter(const rt::Surface& surface, int number) {
  // Only the number is compared, so within a run each number must stand for one surface. 0 means
  // none yet, which is why callers count from 1.
  if (number != number_) aim_at(surface, number);
  return number_;
}

const rt::Surface& SurfaceTargeter::surface_targeter2(const rt::Surface& surface) {
  // Aiming by address stores the number 0, so a numbered call that follows always aims afresh.
  if (&surface != surface_) aim_at(surface, 0);
  return surface;
}

void SurfaceTargeter::aim_at(const rt::Surface& surface, int number) {
  // Without this, `emplace` would take the new guard first and destroy the old one after it.
  guard_.reset();
  guard_.emplace(rt::gfx().target(surface));
  surface_ = &surface;
  number_ = number;
}

}  // namespace mv
