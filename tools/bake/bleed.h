#pragma once

#include "bake/picture.h"

namespace bake {

/// Gives clear pixels the mean colour of their visible neighbours, so that filtering draws no dark
/// fringe round a sprite. They stay clear.
Picture bled(const Picture& picture);

}  // namespace bake
