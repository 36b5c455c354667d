#include "actors/inventory/pointer.h"

#include <utility>

#include "actors/inventory/bag.h"
#include "actors/inventory/item_use.h"
#include "actors/inventory/layout.h"
#include "effects/scene.h"
#include "items/moves.h"
#include "runtime/input/input.h"

namespace mv {
namespace {

void release_off_the_cells(Vec2 point) {
  const ItemKey key = handling().carry.key;
  const Place origin = handling().hold;
  settle_by_hand(IM_put_back(move_context()));
  if (!use_box().contains(point) || origin.is_offer()) return;

  // Items are used from the bag, so an anvil's input goes there first.
  if (origin.set == GridSet::anvil) {
    MoveResult move;
    return_item(possessions()[origin], Inventory(), item_map(), move.spilled);
    settle(move);
  }
  Use_Itembox(key);
}

}  // namespace

void Inventory_Manage() {
  if (!flow().inventory_enabled) return;

  const rt::Pointer& pointer = rt::input().mouse();
  const std::optional<Place> place = place_at(pointer.gui_position(), handling().carry.key);
  if (std::exchange(inventory_view().gg, place) != place) hud().inv_surf_refresh = true;

  if (place && pointer.pressed()) settle_by_hand(press_on(*place, move_context()));
  // Not `released`: a release that the game never heard of must not leave the stack stuck.
  if (!handling().carry || pointer.held()) return;
  if (place) {
    settle_by_hand(release_on(*place, move_context()));
  } else {
    release_off_the_cells(pointer.gui_position());
  }
}

}  // namespace mv
