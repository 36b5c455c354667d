#pragma once

// A character record is one map: the stats under their numbers, and the rest under these names. The
// same layout serves as class template, as save slot and as the live character.

#include <array>
#include <string>

namespace mv::Field {

// Mirrors of the running game.
inline constexpr auto mana = "MANA";
inline constexpr auto offhand = "OFFHAND";
inline constexpr auto combo = "COMBO";
inline constexpr auto level = "LEVEL";
inline constexpr auto experience = "EXP";
inline constexpr auto type = "Type";
inline constexpr auto checkpoint = "CHECKPOINT";
inline constexpr auto seed = "SEED";
inline constexpr auto floor = "Floor";
inline constexpr auto last_exit = "LAST_EXIT";
inline constexpr auto player_name = "NAME";
inline constexpr auto guild_name = "GUILD_NAME";

inline constexpr auto inventory = "INVENTORY";
inline constexpr auto counts = "INVENTORY_COUNTS";
inline constexpr auto real_items = "INVENTORY_REAL_ITEMS";

inline constexpr auto save_slot = "Save Slot";
inline constexpr auto save_created = "Save Created";

// From the class template.
inline constexpr auto name = "Name";
inline constexpr auto description = "Text";
inline constexpr auto height = "Height";
inline constexpr auto head = "Head";
inline constexpr auto body = "Body";
inline constexpr auto hair = "Hair";
inline constexpr auto hands = "Hands";
inline constexpr auto feet = "Feet";
inline constexpr std::array sprites = {body, head, hair};
inline constexpr std::array shown_items = {"Slot 1", "Slot 2", "Slot 3", "Slot 4"};

inline std::string edit_log(int floor_level) { return "level " + std::to_string(floor_level); }

}  // namespace mv::Field
