/*
 * Uses up an item from the bag according to its kind. Each branch takes the item out, gathers the
 * effects in a MoveResult and passes that to settle, which refreshes the equipment.
 */
#include "actors/inventory/item_use.h"

#include "actors/inventory/bag.h"
#include "actors/inventory/scrolls.h"
#include "actors/player/player.h"
#include "effects/messages.h"
#include "items/moves.h"

namespace mv {
namespace {

void read_scroll(player& reader, Scroll kind) {
  pull_item(kind);
  const item_record& record = get_item_info(kind);
  // Asked before learn_scroll below, so the name is announced just for a kind that was not known
  // when it was read.
  if (!record.known) pop_message("It was a " + record.name + ".", Col::purple);
  cast_scroll(kind, reader);
  learn_scroll(kind);
  settle({.scroll_learnt = true});
}

void open_bundle(ItemKey bundle) {
  MoveResult move;
  for (const ItemKey book : get_item_info(bundle).books) {
    // A book that finds no room falls at the feet, where it would be lost with the bundle.
    stow_or_spill({create_item(book), 1}, Inventory(), item_map(), move.spilled);
  }
  // The bundle is taken out after its books are stowed, so its own cell is not free for them.
  pull_item(bundle);
  settle(move);
}

void drop_all(ItemKey key) {
  const auto units = static_cast<std::size_t>(pull_item_all(key));
  // Makes one stack per unit: five units fall as five stacks of one.
  settle({.look_changed = true, .spilled = Spill(units, {key, 1})});
}

}  // namespace

void Use_Itembox(ItemKey key) {
  player* hero = the_player();
  if (hero == nullptr || !find_item(key)) return;

  if (const std::optional<Scroll> kind = key.scroll()) {
    read_scroll(*hero, *kind);
  } else if (get_item_info(key).type == ItemType::book_bundle) {
    open_bundle(key);
  } else {
    drop_all(key);
  }
}

}  // namespace mv
