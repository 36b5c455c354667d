/*
 * Registers the player, the silhouette and both death-scene objects with the runtime's type table.
 */
#include "actors/player/bind.h"

#include "actors/player/death.h"
#include "actors/player/player.h"
#include "actors/player/silhouette.h"
#include "runtime/world/object_types.h"

namespace mv {

void bind_player(rt::ObjectTypes& types) { types.bind<player, silhouette, death, game_over>(); }

}  // namespace mv
