/*
 * Runs the title from its first picture to the start of a run. The `stage` field ties it together:
 * each step advances the current stage and the GUI draw shows that same stage. The intro gives way
 * to the card on a press or once its picture has risen far enough, and the card gives way to the
 * list on a press, while open_list jumps straight there. A choice in the list goes to Begin_Game,
 * which calls back into hand_over before the dungeon is entered.
 */
#include "title/title_controller.h"

#include "core/controls.h"
#include "core/frame_caps.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/timing.h"
#include "items/item_dump.h"
#include "items/scroll_schedule.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/host.h"
#include "runtime/host/store_services.h"
#include "title/cards.h"
#include "title/list_drawing.h"
#include "title/services.h"
#include "title/title_screen.h"

namespace mv {
namespace {

bool anything_pressed() {
  return (controls().controller_enabled && controls().pad().any_pressed()) ||
         device_mouse_check_button_anypress(rt::MouseButton::left);
}

/// A pad's button while the pad is in use, else a pointer's press.
bool asked_for_list() {
  if (controls().controller_enabled) return controls().pad().any_pressed();
  return device_mouse_check_button_anypress(rt::MouseButton::left).has_value();
}

void prepare_host() {
  rt::Host& host = rt::host();
  rt::input().apply(rt::MouseMoveEvent{display().size() / 2});
  host.set_frame_cap(lifted_frame_cap);
  if (!host.store().signed_in()) host.store().sign_in();
  if (multi_check(host.os(), rt::Os::ios, rt::Os::android)) host.set_power_saving(true);
  gamepad_get_state();  // for a pad that was found before the title was there to hear of it
}

}  // namespace

void title_controller::on_create() {
  // The heart's stream and the music started here both run until hand_over stops them.
  constexpr double music_priority = 1;
  controller_basic::on_create();
  Delta_Timing_Init();
  prepare_host();
  list_ = CharacterList(Player_Selection_Init());
  heart_.start_stream();
  Saudio_play_music(Snd::title_music, music_priority, true);
}

void title_controller::on_async(const rt::AsyncEvent& event) {
  controller_basic::on_async(event);
  if (event.kind == rt::AsyncEvent::Kind::store_answer) Social_Event(event.fields);
}

void title_controller::on_begin_step() { DT_Step(); }

// Ends the short block that open_list sets up, so that the list takes choices again.
void title_controller::on_alarm(int slot) {
  if (slot == allow_click_alarm) controls().can_click = true;
}

void title_controller::on_input() {
  controller_basic::on_input();
  if (rt::input().pressed(rt::Key::m)) rt::host().store().show_achievements();
  if (rt::input().pressed(rt::Key::enter)) item_map_dump("Title Item Map.txt");
}

void title_controller::on_step() {
  // The pulse runs from 0 towards 1 and wraps every 30 steps. The fade covers a twentieth of what
  // is left each step, so from 0 it goes 0.05, 0.0975 and so on, ever more slowly. Both count
  // steps, whereas the darkness is scaled by time_factor().
  constexpr double pulse_per_step = 1.0 / 30, darkness_per_tick = 0.225, fade_share = 0.05;
  controller_basic::on_step();
  gamepad_check();
  tap_pulse = std::fmod(tap_pulse + pulse_per_step, 1);
  fadein = rt::lerp(fadein, 1, fade_share);

  switch (stage) {
    case TitleStage::intro: raise_intro(); break;
    case TitleStage::card:
      darkness_index += darkness_per_tick * time_factor();
      if (asked_for_list()) stage = TitleStage::list;
      break;
    case TitleStage::list:
      heart_.step();
      // While can_click is false the list is not stepped at all, though the heart beats on.
      if (controls().can_click && list_.step()) Begin_Game(list_.selected());
      break;
  }
}

void title_controller::raise_intro() {
  constexpr double units_per_frame = 0.28, share_to_rise = 0.9;
  intro_risen_ += units_per_frame * display().hf;
  if (anything_pressed() || intro_risen_ > share_to_rise * display().dh) stage = TitleStage::card;
}

void title_controller::on_draw_gui() {
  // Held in a named variable so that it lives until the whole GUI is drawn.
  const auto crisp = rt::gfx().use(rt::Filter::point);
  rt::gfx().clear(Col::black, 1);
  draw_backdrop(fadein);
  draw_bars(fadein);
  switch (stage) {
    case TitleStage::intro: TC_stage0(intro_risen_); break;
    case TitleStage::card: TC_stage1(darkness_index, fadein, tap_pulse); break;
    case TitleStage::list:
      heart_.draw();
      draw_character_list(list_, tap_pulse);
      draw_points();
      break;
  }
  draw_gamepad_icon(fadein);
  draw_notices();
}

void title_controller::open_list() {
  stage = TitleStage::list;
  controls().can_click = false;
  alarm[allow_click_alarm] = 1;
}

// Expects the index of an existing row, counted over the full list.
void title_controller::hand_over(int row) {
  heart_.stop_stream();
  rt::audio().stop_all();

  const TitleRow& chosen = list_.rows().at(row);
  Progress& run = progress();
  // The record is stored first because both calls below work on run.PLAYERMAP. A slot above 0 is a
  // stored character, whose determinants are loaded; slot 0 is a class picked afresh, so they are
  // generated.
  run.PLAYERMAP = chosen.record;
  run.Save_Index = chosen.slot;
  if (chosen.slot > 0) {
    Load_Determinants(run.PLAYERMAP);
  } else {
    Generate_Determinants(run.PLAYERMAP);
  }
}

}  // namespace mv
