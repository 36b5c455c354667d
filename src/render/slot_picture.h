#pragma once

#include <string>

namespace mv {

inline constexpr int slot_picture_side = 64;

/// The file that holds the picture of a save slot.
std::string slot_picture_name(int slot);

/// Once a floor, when `save_pic` has counted far enough from the end of loading: saves the middle
/// of the world surface for a character that has a slot, and in any case frees the camera.
void take_slot_picture_if_due();

}  // namespace mv
