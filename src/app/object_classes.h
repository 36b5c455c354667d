#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

/// Declares every object type and gives each its class.
void bind_object_classes(rt::ObjectTypes& types);

}  // namespace mv
