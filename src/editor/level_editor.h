#pragma once

#include "runtime/world/room.h"

namespace rt {
class ObjectTypes;
}

namespace mv {

/// The room named "editor", which passes on to the title unless it is to `stay`. It is made before
/// the start-up has run.
rt::Room Level_Editor(bool stay);
void bind_editor(rt::ObjectTypes& types);

}  // namespace mv
