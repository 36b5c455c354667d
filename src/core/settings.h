#pragma once

#include "core/basics.h"
#include "core/game.h"

namespace mv {

/// What the player holds: a keyboard and mouse, a touch screen or a pad.
enum class Platform { desktop, touch, console };

/// The class of the system that the game runs on.
Platform os_get_type();

/// The slots of `SETTING`, which are also their keys in the save file.
enum class Setting {
  music_off,
  surface_mode,
  sound_off,
  spare_level,  ///< stored with the rest; nothing reads it
  volume,
  tutorial_stage,
  pointer_look,
  spare_switch,  ///< likewise
};
inline constexpr int setting_count = 30;

/// Which layers are drawn at the window's resolution rather than the view's.
enum class SurfaceMode { none = 1, distortion = 2, all = 3 };

struct Settings {
  EnumArray<Setting, double, setting_count> SETTING{};
  Platform os_base = Platform::desktop;

  bool sound_on() const { return SETTING[Setting::sound_off] == 0; }
  bool music_on() const { return sound_on() && SETTING[Setting::music_off] == 0; }
  bool pointer_look() const { return SETTING[Setting::pointer_look] == 1; }
  SurfaceMode surface_mode() const;
};
inline Settings& settings() { return run_state<Settings>(); }

/// Sets `os_base` and that platform's defaults.
void Settings_Init();

}  // namespace mv
