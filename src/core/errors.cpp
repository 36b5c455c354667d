/*
 * Every report is logged and passed on; only the first fatal one goes further, because force_crash
 * stops later ones from repeating the message.
 */
#include "core/errors.h"

#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/world/world.h"

namespace mv {

void MV_Error(std::string_view text, Severity severity) {
  errors().Error_Log.emplace_back(text);
  rt::report_failure(text);
  if (severity != Severity::fatal || errors().force_crash) return;

  rt::host().dialogs().show_message("Unfortunately, your game has crashed.#I am most ashamed.");
  errors().force_crash = true;
  rt::world().end_game();
}

}  // namespace mv
