#pragma once

// What the title asks of the platform: the store's game services, and a gamepad.

#include <optional>
#include <string>

#include "core/game.h"
#include "runtime/data/value.h"

namespace mv {

/// The player, as the store knows them.
struct StoreAccount {
  std::string OurName;
  std::string OurId;
};
inline StoreAccount& store_account() { return run_state<StoreAccount>(); }

/// Acts on one answer of the store.
void Social_Event(const rt::Map& answer);
/// Opens the achievements on Android, if the store is there. Whether it did.
bool show_achievements();

inline constexpr double title_dead_zone = 0.063;
/// The first pad on which a button was pressed this step.
std::optional<int> first_pad_pressed();
/// While pad mode is off, makes that pad the one in use. Whether there was one.
bool gamepad_check();

}  // namespace mv
