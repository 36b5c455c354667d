/*
 * Declares the binding of creature classes; rt::ObjectTypes needs only a forward declaration.
 */
#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

void bind_creatures(rt::ObjectTypes& types);

}  // namespace mv
