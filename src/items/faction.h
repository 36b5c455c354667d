#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace rt {
class Value;
}

namespace mv {

/// A side in a fight: a number or a name. A number never equals a name.
class Faction {
 public:
  /// The player's side.
  constexpr Faction() = default;
  constexpr explicit Faction(int number) : number_(number) {}
  /// A name is cut to the few words there is room for.
  constexpr explicit Faction(std::string_view name) : named_(true) {
    std::copy_n(name.begin(), std::min(name.size(), name_.size() - 1), name_.begin());
  }

  constexpr bool is_named() const { return named_; }
  constexpr int number() const { return number_; }
  constexpr std::string_view name() const { return name_.data(); }

  friend constexpr bool operator==(const Faction&, const Faction&) = default;

 private:
  int number_ = 0;
  bool named_ = false;
  std::array<char, 27> name_{};
};

namespace Factions {
inline constexpr Faction player{0};
inline constexpr Faction demons{1};
inline constexpr Faction undead{2};
inline constexpr Faction guards{3};
inline constexpr Faction beasts{4};
inline constexpr Faction thieves{6};
inline constexpr Faction possessed{7};
inline constexpr Faction neutral{9};
inline constexpr Faction orcish{"Orcish"};

// Sides of damage carriers only. No creature belongs to them, so they hurt every creature.
inline constexpr Faction player_carrier{"player"};
inline constexpr Faction neutral_carrier{"neutral"};
inline constexpr Faction hostile_carrier{"hostile"};
inline constexpr Faction plant_boss{"FD"};
}  // namespace Factions

rt::Value faction_to_value(const Faction& faction);
/// Anything but a name or a whole number gives the player's side.
Faction faction_from_value(const rt::Value& value);

}  // namespace mv
