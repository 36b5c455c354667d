#pragma once

#include <optional>
#include <string_view>

#include "runtime/world/room.h"

namespace rt {
class ObjectTypes;
}

namespace mv {

/// The room named "title". It is made before the start-up has run.
rt::Room title_room();
void bind_title(rt::ObjectTypes& types);

/// Whether the list of characters shows and takes a choice.
bool title_list_ready();
/// The row of a class, by its title, and of a stored character.
std::optional<int> find_title_row(std::string_view title);
std::optional<int> find_saved_row(int slot);
/// Starts a run with the character of that row.
void Begin_Game(int row);

}  // namespace mv
