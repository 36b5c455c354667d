#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

/// Floor items, food and coins.
void bind_loot(rt::ObjectTypes& types);

}  // namespace mv
