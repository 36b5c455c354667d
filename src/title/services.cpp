/*
 * Hands the store's answers and the first pad pressed to the state of the run. The answer that
 * names the player fills the account and then sets off the requests for standings; one that
 * carries input text goes into a message. Pads are polled, so `gamepad_check` takes one only if it
 * is called in the step of the press.
 */
#include "title/services.h"

#include "core/controls.h"
#include "core/text/strings.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/host/store_services.h"

namespace mv {
namespace {

bool on_android() { return rt::host().os() == rt::Os::android; }

void request_standings(rt::StoreServices& store) {
  constexpr int first_entry = 1, last_entry = 100, filter = 1;
  const std::string_view leaderboard = on_android() ? "morvane.android.saldor" : "morvane.saldor";
  store.request_leaderboard(leaderboard, first_entry, last_entry, filter);
  store.request_challenges();
  store.request_friends();
  store.request_progress();
}

}  // namespace

void Social_Event(const rt::Map& answer) {
  const auto text_of = [&answer](const char* key) { return value_text(rt::lookup(answer, key)); };
  if (rt::lookup(answer, "id") == rt::StoreServices::own_player_answer) {
    store_account() = {.OurName = text_of("name"), .OurId = text_of("playerid")};
    request_standings(rt::host().store());
  }
  if (text_of("type") == "INPUTTEXT") rt::host().dialogs().show_message_async(text_of("data"));
}

bool show_achievements() {
  if (!on_android() || !rt::host().store().available()) return false;
  rt::host().store().show_achievements();
  return true;
}

std::optional<int> first_pad_pressed() {
  // Pads are tried from 0 up: with 1 and 3 pressed in the same step, the answer is 1.
  for (int pad = 0; pad < rt::Input::pad_count; ++pad) {
    if (gamepad_button_check_anypressed(pad)) return pad;
  }
  return std::nullopt;
}

bool gamepad_check() {
  const std::optional<int> pad = first_pad_pressed();
  // While pad mode is on, a press on another pad leaves `plug` as it is.
  if (controls().controller_enabled || !pad) return false;
  controls().plug = *pad;
  rt::input().set_dead_zone(*pad, title_dead_zone);
  return true;
}

}  // namespace mv
