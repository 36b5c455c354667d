#pragma once

#include <string>

#include "bake/sound/score.h"
#include "bake/sound/workshop.h"

namespace bake {

/// Plays a score into a stereo Ogg file that loops without a seam.
void render_music(const Score& score, const Workshop& workshop, const std::string& output);

}  // namespace bake
