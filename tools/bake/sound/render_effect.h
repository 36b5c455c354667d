#pragma once

#include <string>

#include "bake/sound/recipe.h"
#include "bake/sound/workshop.h"

namespace bake {

/// Synthesises and mixes a recipe's layers into a mono Ogg file.
void render_effect(const Recipe& recipe, const Workshop& workshop, const std::string& output);

}  // namespace bake
