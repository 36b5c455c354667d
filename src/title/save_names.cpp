/*
 * Builds the keys of a slot: 3 gives "GS3", "GS3 CRC" and "CRC GS3".
 */
#include "title/save_names.h"

#include <fmt/core.h>

namespace mv {

std::string slot_key(int slot) { return fmt::format("GS{}", slot); }

std::string slot_check_key(int slot) { return slot_key(slot) + " CRC"; }

std::string slot_lead_check_key(int slot) { return "CRC " + slot_key(slot); }

}  // namespace mv
