/*
 * Declares how SDL's key codes and pad numbers become the engine's own inputs.
 */
#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/input/buttons.h"

namespace rt::platform {

Key key_of(SDL_Keycode code);
std::optional<PadButton> pad_button_of(int sdl_button);
std::optional<PadAxis> pad_axis_of(int sdl_axis);

}  // namespace rt::platform
