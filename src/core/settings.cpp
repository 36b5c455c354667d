/*
 * Classifies the operating system, sets the matching defaults and reads the surface mode back from
 * its stored number.
 */
#include "core/settings.h"

#include "runtime/host/host.h"

namespace mv {

Platform os_get_type() {
  switch (rt::host().os()) {
    case rt::Os::android:
    case rt::Os::ios:
    case rt::Os::windows_phone: return Platform::touch;
    case rt::Os::console: return Platform::console;
    default: return Platform::desktop;
  }
}

SurfaceMode Settings::surface_mode() const {
  // The slot is a double that may hold other numbers, so just 1 and 3 are matched and everything
  // else, 0 included, reads as `distortion`.
  for (const SurfaceMode mode : {SurfaceMode::none, SurfaceMode::all}) {
    if (SETTING[Setting::surface_mode] == static_cast<int>(mode)) return mode;
  }
  return SurfaceMode::distortion;
}

void Settings_Init() {
  // Replaces the whole struct, so slots not set below start at 0, which means sound and music on.
  settings() = {.os_base = os_get_type()};
  const bool touch = settings().os_base == Platform::touch;
  auto& SETTING = settings().SETTING;
  SETTING[Setting::surface_mode] =
      static_cast<int>(touch ? SurfaceMode::distortion : SurfaceMode::all);
  SETTING[Setting::spare_level] = 0.45;
  SETTING[Setting::volume] = 0.3;
  SETTING[Setting::pointer_look] = touch ? 0 : 1;
  SETTING[Setting::spare_switch] = 1;
}

}  // namespace mv
