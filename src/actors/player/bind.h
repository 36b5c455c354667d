/*
 * Declares the hook that registers the player's object types.
 */
#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

void bind_player(rt::ObjectTypes& types);

}  // namespace mv
