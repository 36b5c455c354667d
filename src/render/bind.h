#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

/// Binds the classes, and supplies the `FloorPainter`.
void bind_render(rt::ObjectTypes& types);

}  // namespace mv
