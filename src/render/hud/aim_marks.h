#pragma once

// What the HUD shows of the controls.

namespace mv {

class player;

/// The bow's dotted guide or the plain pointer, while the player aims.
void draw_aiming_guide(const player& hero);
/// The sticks under the fingers that are down.
void draw_touch_sticks(const player& hero);
/// Two arrows that mark where the moving half of a touch screen meets the aiming half.
void draw_half_screen_arrows();

}  // namespace mv
