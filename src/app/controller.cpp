/*
 * Loads one floor and then drives it step by step. Creation reads the save, fixes the floor's look
 * and hands a `FloorRequest` to the loader, but loading waits for the `start_loading` alarm, which
 * sets `start_room_loading`. From then on `on_step` calls the loader once a step until
 * `show_loading` is false, and then drops it. Alarms are slots in `flow().Dalarm`, counted down in
 * `on_begin_step` and answered in `on_user_event`. The drawing events hand over to the passes.
 */
#include "app/controller.h"

#include "actors/creatures/offscreen.h"
#include "actors/inventory/pointer.h"
#include "actors/objects/lockpicking.h"
#include "actors/player/aiming.h"
#include "actors/player/commands.h"
#include "actors/player/death.h"
#include "actors/player/player.h"
#include "altgen/overworld/edge_exits.h"
#include "app/culling.h"
#include "app/debug/debug_objects.h"
#include "app/debug/developer_keys.h"
#include "app/floor_upkeep.h"
#include "app/system_pause.h"
#include "app/teardown.h"
#include "core/camera.h"
#include "core/controls.h"
#include "core/dungeon.h"
#include "core/gui_layout.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/sound.h"
#include "effects/depths.h"
#include "effects/messages.h"
#include "effects/scene.h"
#include "items/scroll_schedule.h"
#include "items/treasure.h"
#include "render/hud/tutorial_hints.h"
#include "render/passes.h"
#include "render/sight.h"
#include "render/water_layer.h"
#include "runtime/host/host.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"
#include "title/save_file.h"

namespace mv {
namespace {

// Ticks are real ones, since `count_alarms_down` counts every slot but `offscreen_turn` in real
// time: loading starts after 2 of them, however slowly the game itself runs.
struct FirstAlarm {
  int slot;
  double ticks;
};

constexpr FirstAlarm first_alarms[] = {
    {.slot = ControllerAlarm::start_loading, .ticks = 2},
    {.slot = ControllerAlarm::settle, .ticks = 5},
    {.slot = ControllerAlarm::fade_gold, .ticks = 30},
};

/// The floor's state starts afresh by itself; this sees to what outlives a floor.
void Controller_Init() {
  if (settings().os_base == Platform::touch) rt::host().set_power_saving(false);
  rt::host().stop_haptic();
  flow().Paused = true;
  View_Inventory_Wobble_Init();
  Lockpicking_Init();

  Read_Save();
  // Set after the save is read, so that nothing read from it can override these flags.
  character().holding_fire = true;
  character().player_dead = false;
  controls().can_click = true;
  for (const FirstAlarm& alarm : first_alarms) flow().Dalarm[alarm.slot] = alarm.ticks;
  launcher_set(hotbar_item(character().offhand));
  rt::spawn(Obj::overlay_controller, {});
  // The exits are drawn before the reseed, so they take nothing from the sequence that the run's
  // seed starts below.
  exits() = random_exits(rt::rng());
  rt::rng().reseed(progress().seed);
}

FloorRequest this_floor() {
  const Progress& run = progress();
  return {.seed = run.seed,
          .floor_level = run.floor_level,
          .last_exit = run.last_exit,
          .scrolls_due = due_scrolls().count(),
          .look = floor_look()};
}

// Works without a player too: then only the hint starts over.
void fade_tutorial_in_again() {
  constexpr double barely_shown = 0.001;  // at 0 the hint stays away
  hud().tut_begin = barely_shown;
  if (player* hero = the_player()) hero->image_angle = 0;
}

}  // namespace

void controller::on_create() {
  controller_basic::on_create();
  depth = Depth::darkness;
  precal_draw();
  Delta_Timing_Init();
  Controller_Init();

  Set_Determinants();
  // The look must be in place before the music, which plays the track that the look names.
  floor_look() = Get_Genmap(progress().floor_level, Entity_Map());
  Redefine_Treasure_Maps();
  Clockwork_Rogue_Init();
  Play_Background_Music(floor_look().default_music);
  // Last, since the loader takes the floor's seed, number and look from what is set up above.
  loader_.emplace(this_floor()).room_generation();
}

void controller::on_game_end() { Clean_Memory(); }

// A number without a case does nothing. `cull_to_view` arms its own alarm again, 15 real ticks on.
void controller::on_user_event(int number) {
  switch (number) {
    case ControllerAlarm::cull: return cull_to_view(*this);
    case ControllerAlarm::death: return begin_death();
    case ControllerAlarm::settle:
      rt::destroy_all(Obj::magic_bolt_basic);
      return rt::destroy_all(Obj::melee_weapon_basic);
    case ControllerAlarm::allow_click: controls().can_click = true; return;
    case ControllerAlarm::start_loading: start_room_loading = true; return;
    case ControllerAlarm::fade_gold: hud().gold_fading = true; return;
    case ControllerAlarm::restart_tutorial: return fade_tutorial_in_again();
    case ControllerAlarm::resume_minimap: explored().activearting = true; return;
    case ControllerAlarm::offscreen_turn: return run_offscreen_turns();
    case ControllerAlarm::regain_focus: return return_from_pause();
  }
}

void controller::on_begin_step() {
  constexpr double halting_share = 0.05;  // a real tick
  DT_Step();
  Timing& time = timing();
  // Time slows by degrees, not at once. This runs in each step of a halt, so a scale set
  // elsewhere, as by the developer keys, is drawn back towards `frozen_scale`.
  if (flow().time_halt) {
    time.scale = dlerp(time.scale, frozen_scale, halting_share, inde_time_factor());
  }
  if (flow().inventory_enabled) time.TF_update_step = 0;
  count_alarms_down();
}

// Only `offscreen_turn` follows game time, so that creatures out of view slow down with the rest
// of the game. The other alarms keep their pace through a halt.
void controller::count_alarms_down() {
  DeltaAlarms& alarms = flow().Dalarm;
  // For developers: Ctrl lets the creatures out of view move on behind the inventory's map.
  const bool all_in_real_time = rt::input().held(rt::Key::control);
  for (int slot = 0; slot < alarms.slots(); ++slot) {
    const bool real_time = all_in_real_time || slot != ControllerAlarm::offscreen_turn;
    if (alarms.count_down(slot, real_time ? inde_time_factor() : time_factor())) {
      return on_user_event(slot);
    }
  }
}

void controller::on_input() {
  controller_basic::on_input();
  read_developer_keys();
}

void controller::on_step() {
  controller_basic::on_step();
  DJ();
  Message_Process();
  controller_step();
  Inventory_Manage();
  Frame_Skip();
  // An open inventory holds back sight, checks and hints, but not the loader or the exits below.
  if (!flow().inventory_enabled) {
    Sight_Scan();
    Var_Checks();
    if (!flow().show_loading) particle_tester_.Particle_Debugger();
    step_tutorial();
  }
  // Dropping the loader once `show_loading` is false keeps this block from running again.
  // `Player_Exit` can then follow in the same step.
  if (loader_ && start_room_loading) {
    loader_->Room_Loader();
    if (!flow().show_loading) loader_.reset();
  }
  if (!flow().show_loading) Player_Exit();
}

// The count moves only while the game lags, and is kept from one slow spell to the next. Counts 1
// to 4 draw, 5 does not and 6 draws again; at the full rate each frame is drawn.
void controller::Frame_Skip() {
  constexpr int steps_per_skip = 5;
  const bool lagging = rt::host().fps() < normal_frame_cap;
  if (lagging) ++frame_skip;
  rt::world().set_drawing(!lagging || frame_skip % steps_per_skip != 0);
}

void controller::on_end_step() { Water_Surface(); }

void controller::on_draw() { draw_world_pass(); }

void controller::on_draw_end() { draw_end_pass(); }

void controller::on_draw_gui() {
  draw_gui_pass();
  // A marker's own `on_draw` is empty, so this loop is what shows it, after the GUI pass and so on
  // top of it.
  for (const debugging_point& point : rt::instances_of<const debugging_point>())
    point.draw_marker();
}

void controller::on_draw_gui_end() {
  draw_gui_end_pass();
  controller_basic::on_draw_gui_end();
}

}  // namespace mv
