#pragma once

// Moving things between cells. Each move says what happened; the caller shows it, drops what was
// spilled and runs the full refresh.

#include <optional>
#include <string>

#include "items/inventory.h"
#include "items/scroll_schedule.h"

namespace mv {

/// What a scroll is waiting to do to the next item lifted.
enum class Augment { none, enchant, remove_curse, identify };

/// What the player is in the middle of.
struct Handling {
  ItemStack carry{};  ///< on the pointer: `carry_object` and `carry_count`
  Place hold{};       ///< where it was lifted from: `oldIA`, with `hold_x` and `hold_y` as its cell
  Augment item_augment = Augment::none;
  bool havening = false;  ///< the travel stone's channel runs
};
inline Handling& handling() { return floor_state<Handling>(); }

/// What the moves work on.
struct MoveContext {
  Possessions& owned;
  Handling& hand;
  ItemMap& items;
  Determinants& scrolls;
  rt::Random& random;
};
/// The running game's.
inline MoveContext move_context() {
  return {possessions(), handling(), item_map(), determinants(), rt::rng()};
}

/// A line for the message log.
struct Notice {
  std::string text;
  Colour colour;
};

struct [[nodiscard]] MoveResult {
  enum class Kind {
    nothing,  ///< no cell changed
    lifted,
    placed,     ///< put down, joined or exchanged
    sent_back,  ///< or an exchange was refused
  };

  Kind kind = Kind::nothing;
  bool look_changed = false;   ///< the player's picture must be rebuilt
  bool interrupted = false;    ///< the travel stone's channel was broken
  bool scroll_learnt = false;  ///< `Save_Determinants` must follow
  std::optional<Notice> notice{};
  Spill spilled{};
};

// A press and a release on a cell: these two hold all the rules of drag and drop.

/// Lifts the cell's stack, unless it is empty or locked or the pointer is full.
MoveResult press_on(const Place& place, const MoveContext& context);
/// Puts the carried stack down, joins it, exchanges it or sends it back, and pays for a product of
/// the anvil once it has found a place. Any place will do: one that is no cell sends it back.
MoveResult release_on(const Place& place, const MoveContext& context);

/// Sends the carried stack back. Should a pick-up have taken its cell, it is stowed or spilled.
MoveResult IM_put_back(const MoveContext& context);
/// Exchanges two cells of the bag, if each item fits its new cell and neither is locked.
MoveResult IM_swap(Cell from, Cell to, const MoveContext& context);
/// Whether the place is a cell that may hold the item.
bool put_back_check(const Place& place, ItemKey key, const ItemMap& items);
/// A worn item under a known curse stays where it is, unless the curse is about to be removed.
bool is_locked(const Place& place, const MoveContext& context);

/// Wears an item from the bag in exchange for what was worn. No result if it is nothing to wear.
std::optional<MoveResult> wear_item(ItemKey key, const MoveContext& context);
/// Breaks the travel stone's channel, if it runs, and takes the stone off.
MoveResult break_channel(const MoveContext& context);

/// Applies the pending augment to the carried item. One that cannot act on it stays pending.
MoveResult check_augment(const MoveContext& context);
/// Whether an item is drawn grey while this augment is pending.
bool augment_greys(Augment augment, const item_record& record);

}  // namespace mv
