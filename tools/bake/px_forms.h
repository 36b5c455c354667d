#pragma once

#include "bake/picture.h"
#include "bake/px_file.h"
#include "bake/px_library.h"

namespace bake {

/// Draws a definition in any of its forms: rows, compose, mirror, recolour or scale.
Art draw_definition(const PxDefinition& definition, PxLibrary& library);

}  // namespace bake
