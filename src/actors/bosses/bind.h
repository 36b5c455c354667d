/*
 * Declares the function that registers the bosses' object types.
 */
#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

void bind_bosses(rt::ObjectTypes& types);

}  // namespace mv
