#pragma once

#include "title/character_list.h"

namespace mv {

/// The rows, and the Play button while a character is selected. `tap_pulse` runs from 0 to 1.
void draw_character_list(const CharacterList& list, double tap_pulse);
/// A plainer list: shadowed headers and bare plates, without pictures.
void TC_stage2(const CharacterList& list);

}  // namespace mv
