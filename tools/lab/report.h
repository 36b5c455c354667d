#pragma once

#include <nlohmann/json_fwd.hpp>

namespace mv::lab {

using Json = nlohmann::ordered_json;

/// One value a line on standard output.
void print(const Json& value);

/// What scripts can see of the running game.
Json game_state();

}  // namespace mv::lab
