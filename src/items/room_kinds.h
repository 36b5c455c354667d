#pragma once

#include <optional>
#include <string_view>

#include "runtime/ids.h"

namespace mv {

/// A room kind's `Entity_Type`, where that is not a creature's object number.
namespace EntityType {
inline constexpr int nobody = -5;  ///< not even in a main room
inline constexpr int marker = -2;  ///< written to the creature layer as it is; nothing spawns
inline constexpr int locals = -1;  ///< in a main room, one faction of the floor's creatures
}  // namespace EntityType

/// Finishing touches, run once a room is filled.
enum class RoomScript { none, graveyard, armoury };

/// What a kind of room is filled with.
struct room_type_record {
  std::string_view name;
  int priority = 0;             ///< decides between kinds that a room's name both holds
  std::optional<int> Flooring;  ///< a tile code
  int Entity_Type = EntityType::locals;
  double Entity_Sparcity = 0;  ///< share of the cells; a main room goes by its creatures instead
  rt::ObjectId Object = rt::ObjectId::none;
  double Object_Sparcity = 0;  ///< share of the cells, rounded up
  RoomScript Script = RoomScript::none;
};

/// The kind of highest priority whose name occurs in the room's; null when there is none.
const room_type_record* room_kind_of(std::string_view room_name);

}  // namespace mv
