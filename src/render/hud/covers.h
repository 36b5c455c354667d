#pragma once

// What is laid over the whole window now and then.

namespace mv {

class game_over;

void draw_game_over(const game_over& screen);
void draw_cinema_bars();
/// Hides the game while it is in the background, and fades once it is back.
void draw_return_cover();

}  // namespace mv
