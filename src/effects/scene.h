#pragma once

// What creatures and objects set, and the drawing passes show. All of it lasts one floor.

#include <array>
#include <string>

#include "core/floor_flow.h"
#include "effects/particle_types.h"
#include "floorgen/floor_look.h"

namespace mv {

inline GraphicsSwitches& graphics_controller() { return floor_look().graphics_controller; }

/// Cycles that the controller advances and many things pulse to. The angles are in degrees.
struct Phases {
  double wave = 0;
  double inde_wave = 0;  ///< the same in real time
  double heat_wave = 0;  ///< game ticks on this floor
  double heart_beat = 0;
  double alp = 0;  ///< the mist's breathing
  double fog_index = 0;
  double lava_cycle = 0;
  double invent_pulse = 0;
  double candle_scale = 1;
  double candle_glow = 1;
};
inline Phases& phases() { return floor_state<Phases>(); }

/// What happens to the picture as a whole.
struct ScreenEffects {
  double shake_factor = 0;
  double shake_direction = 0;
  double shakex = 0;  ///< in window pixels
  double shakey = 0;

  bool screen_pulse = false;
  double sp_index = -1;  ///< the pulse's phase in radians

  /// The canvas shader's switches.
  struct {
    bool dead = false;
    bool inventory = false;
  } ASH;

  double bar_shift = -1;       ///< how far the cinema bars have slid in, up to 20 HUD units
  double bar_shift_speed = 0;  ///< above 0 they slide in, below 0 out
  double screen_return = 0;    ///< opacity of the cover shown while the game is in the background
};
inline ScreenEffects& screen_effects() { return floor_state<ScreenEffects>(); }

struct HudState {
  bool gold_fading = false;
  double gold_fadeout = 1;  ///< the gold counter's opacity

  bool show_sanity = false;  ///< the troubled thought over the player, and its dissolving
  bool show_fade_sanity = false;
  double sanity_index = 0;
  double fade_sanity_index = 0;

  bool show_boss_health = false;
  double boss_health = 100;
  double tut_begin = 1;  ///< the tutorial hint's opacity
  bool show_fps = false;

  bool show_book = false;           ///< an open book lies over the screen
  std::array<std::string, 2> page;  ///< its left and right pages
  bool inv_surf_refresh = false;    ///< the next draw paints the inventory surface again

  /// Brings the gold counter back for a while.
  void show_gold() {
    constexpr double ticks_shown = 150;
    gold_fading = false;
    gold_fadeout = 1;
    flow().Dalarm[ControllerAlarm::fade_gold] = ticks_shown;
  }
};
inline HudState& hud() { return floor_state<HudState>(); }

}  // namespace mv
