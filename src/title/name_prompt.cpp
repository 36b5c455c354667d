/*
 * Leads the player to the title's list. A press asks for a name if there is no save yet, and the
 * answer comes back later through on_async(); otherwise the play button appears at once. Using
 * that button, by pad or pointer, opens the list.
 */
#include "title/name_prompt.h"

#include "core/controls.h"
#include "core/progress.h"
#include "runtime/host/host.h"
#include "runtime/world/world.h"
#include "title/save_file.h"
#include "title/services.h"
#include "title/title_controller.h"

namespace mv {
namespace {

void offer_play_button() { rt::spawn<play_button>(rt::world().room().bounds().centre()); }

}  // namespace

void cyc_controller::on_input() {
  if (rt::input().pressed(rt::Key::escape)) rt::world().end_game();
  // Presses are ignored while a button exists, or each would add another.
  if (!rt::input().mouse().pressed() || rt::any_of(Obj::play_button)) return;
  if (save_file().GAMESAVE.empty()) {
    request_ = rt::host().ask_text("Name your adventurer", Character{}.playername);
  } else {
    offer_play_button();
  }
}

void cyc_controller::on_async(const rt::AsyncEvent& event) {
  const bool answered =
      event.kind == rt::AsyncEvent::Kind::prompt_answered && event.request == request_;
  // A refused or empty answer leaves no button, so the next press can ask again.
  if (!answered || !event.accepted || event.text.empty()) return;
  character().playername = event.text;
  offer_play_button();
}

void cyc_controller::on_alarm(int slot) {
  constexpr int cycle_length = 4, frames_per_count = 15;
  if (slot != cycle_alarm) return;
  cycle = (cycle + 1) % cycle_length;
  alarm[cycle_alarm] = frames_per_count;
}

void play_button::on_create() {
  constexpr double size = 1.7, drop = 50;
  image_scale = Vec2{size, size} / display().TW;
  y += drop;
}

void play_button::on_input() {
  const std::optional<int> pad = first_pad_pressed();
  if (pad) use_gamepad(*pad, title_dead_zone);
  if (!pad && !tap_box_reg(bbox())) return;
  if (auto* title = rt::first_of<title_controller>()) title->open_list();
}

}  // namespace mv
