/*
 * Declares the one call that registers weapon classes with the runtime.
 */
#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

void bind_weapons(rt::ObjectTypes& types);

}  // namespace mv
