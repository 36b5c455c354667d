/*
 * Applies the scroll effect that is waiting in the player's hand to the item carried there.
 * `check_augment` picks the routine by `item_augment`; the routine changes the item's record, sets
 * the augment back to none once it is spent, and returns a notice to show. An item that is refused
 * leaves both the record and the augment as they were, so the effect can still go to another item.
 */
#include <fmt/core.h>

#include "items/moves.h"
#include "items/treasure.h"

namespace mv {
namespace {

Notice nothing_happened(std::string_view name) {
  return {fmt::format("The scroll was used but nothing happened to the {}...", name), Col::orange};
}

Notice removal_notice(std::string_view enchantment, std::string_view name) {
  if (enchantment == Enchantment::none) return nothing_happened(name);
  if (is_curse(enchantment)) {
    return {fmt::format("The {} was lifted from {}.", enchantment, name), Col::purple};
  }
  return {fmt::format("The {} enchantment was removed from {}.", enchantment, name), Col::cyan};
}

// Takes off whatever enchantment the item has, good or bad; `is_curse` only affects the notice. An
// item without one still uses up the augment and gets the notice that nothing happened.
MoveResult remove_curses(ItemKey key, const MoveContext& context) {
  const item_record& record = get_item_info(key, context.items);
  if (record.stackable) return {};

  // Built before the field is cleared, since it names the enchantment being taken off.
  const Notice notice = removal_notice(record.enchantment, get_item_name(key, context.items));
  set_item_info(key, &item_record::enchantment, Enchantment::none, context.items);
  context.hand.item_augment = Augment::none;
  return {.notice = notice};
}

MoveResult enchant_item(ItemKey key, const MoveContext& context) {
  const item_record& record = get_item_info(key, context.items);
  if (record.stackable) return {};

  const std::string name = get_item_name(key, context.items);
  if (has_known_curse(record)) {
    return {.notice = {{name + " can't be enchanted while under an active curse.", Col::orange}}};
  }
  // Drawn only after both refusals, so a refused item takes nothing from the random sequence.
  const std::string_view charm = get_enchantment(record.type, Charm::enchantment, context.random);
  const bool plain = record.enchantment == Enchantment::none;
  // Cleared ahead of the next test, so the augment is spent whether or not a charm was found.
  context.hand.item_augment = Augment::none;
  // No enchantment fits this kind of item: the scroll is spent, and says it did nothing rather
  // than that the item was enchanted with nothing.
  if (plain && charm == Enchantment::none) return {.notice = nothing_happened(name)};

  const std::string text =
      plain ? fmt::format("{} has been enchanted with {}.", name, charm)
            : fmt::format("The enchantment on {} was replaced with {}.", name, charm);
  set_item_info(key, &item_record::enchantment, charm, context.items);
  return {.notice = {{text, Col::cyan}}};
}

// Stackable items are accepted here, unlike in the other two routines. For a scroll the kind is
// learnt as well as this one item, and `scroll_learnt` is set even if the kind was known before.
MoveResult identify_item(ItemKey key, const MoveContext& context) {
  set_item_info(key, &item_record::known, true, context.items);
  if (const auto kind = key.scroll()) learn_scroll(*kind, context.scrolls, context.items);
  context.hand.item_augment = Augment::none;
  // The name is fetched after the item is marked known and its kind learnt, so the notice uses the
  // name it has once identified.
  const std::string text = fmt::format("Identified {}.", get_item_name(key, context.items));
  return {.scroll_learnt = key.is_scroll(), .notice = {{text, Col::cyan}}};
}

}  // namespace

MoveResult check_augment(const MoveContext& context) {
  const ItemKey key = context.hand.carry.key;
  if (!key) return {};
  switch (context.hand.item_augment) {
    case Augment::enchant: return enchant_item(key, context);
    case Augment::remove_curse: return remove_curses(key, context);
    case Augment::identify: return identify_item(key, context);
    case Augment::none: break;
  }
  return {};
}

// True for items the augment should not be offered for. `check_augment` does not call this; the
// routines above repeat just the tests for stackable items and known curses.
bool augment_greys(Augment augment, const item_record& record) {
  switch (augment) {
    case Augment::enchant: return record.stackable || has_known_curse(record);
    case Augment::remove_curse:
      // An item without enchantment counts only once it is known. An unidentified one gives false,
      // which avoids telling the player that it carries nothing.
      return record.stackable || (record.known && record.enchantment == Enchantment::none);
    case Augment::identify: return record.known;
    case Augment::none: break;
  }
  return false;
}

}  // namespace mv
