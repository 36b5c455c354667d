#pragma once

#include <compare>
#include <optional>

#include "asset_numbers.h"
#include "runtime/ids.h"

namespace rt {
class Value;
}

namespace mv {

/// The eight kinds of scroll, in the order of their keys.
enum class Scroll {
  remove_charm,
  shadow_copy,
  enchantment,
  escape,
  purge_darkness,
  identify,
  attention,
  sacred_knowledge,
};
inline constexpr int scroll_kinds = 8;

/// Names an item: a definition (known by its sprite), a kind of scroll, one unique copy of a
/// definition, or nothing. Keys order by number, a definition just before its copies.
class ItemKey {
 public:
  static constexpr int first_scroll = 10000;
  static constexpr int first_potion = 10100;  ///< a hundred keys are set aside for potions
  static constexpr int last_potion = 10199;

  /// No item.
  constexpr ItemKey() = default;
  constexpr ItemKey(rt::SpriteId sprite) : number_(rt::number_of(sprite)) {}
  constexpr ItemKey(Scroll kind) : number_(first_scroll + static_cast<int>(kind)) {}

  /// Any negative number is no item.
  static constexpr ItemKey numbered(int number) {
    return number < 0 ? ItemKey() : ItemKey(rt::SpriteId{number});
  }
  /// The key of this definition's copy with the given counter.
  constexpr ItemKey copy(int counter) const {
    ItemKey key = *this;
    key.counter_ = counter;
    return key;
  }

  /// Whether it names an item at all.
  constexpr explicit operator bool() const { return number_ >= 0; }
  constexpr bool is_copy() const { return counter_ >= 0; }
  constexpr bool is_scroll() const {
    return number_ >= first_scroll && number_ < first_scroll + scroll_kinds;
  }
  constexpr bool is_potion() const { return number_ >= first_potion && number_ <= last_potion; }

  /// What a copy was made from; any other key is its own definition.
  constexpr ItemKey definition() const { return numbered(number_); }
  /// The definition's number, -1 for no item.
  constexpr int number() const { return number_; }
  constexpr int counter() const { return counter_; }
  constexpr std::optional<Scroll> scroll() const {
    if (!is_scroll()) return std::nullopt;
    return static_cast<Scroll>(number_ - first_scroll);
  }

  friend constexpr auto operator<=>(const ItemKey&, const ItemKey&) = default;

 private:
  int number_ = -1;
  int counter_ = -1;
};

/// The items that rules single out.
namespace Item {
inline constexpr ItemKey none;
inline constexpr ItemKey key = Spr::Rusty_Key_spr;
inline constexpr ItemKey lockpick = Spr::Lockpick_spr;
inline constexpr ItemKey arrows = Spr::Arrow_spr;
inline constexpr ItemKey travel_stone = Spr::Havenstone_spr;
inline constexpr ItemKey acid = Spr::Acid_spr;
inline constexpr ItemKey poison_vial = Spr::Vial_Of_Rather_Deadly_Poison_spr;
}  // namespace Item

constexpr bool is_allgood(ItemKey key) { return static_cast<bool>(key); }

/// The sprite of a definition or of a copy of it. Scrolls and potions have none of their own.
constexpr rt::SpriteId real_item_sprite(ItemKey key) {
  return key.number() < ItemKey::first_scroll ? rt::SpriteId{key.number()} : rt::SpriteId::none;
}

/// A key as a field of a stored map: its number, -1 for no item, or for a copy the name of its
/// sprite followed by its counter.
rt::Value key_to_value(ItemKey key);
/// Also takes a sprite's bare name. Whatever names nothing gives no item.
ItemKey key_from_value(const rt::Value& value);

}  // namespace mv
