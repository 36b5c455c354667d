#pragma once

#include <filesystem>

#include "items/item_map.h"

namespace mv {

/// For developers: writes every item's record to a text file, a block each, by rising key. A
/// failed write is reported.
void item_map_dump(const std::filesystem::path& path, const ItemMap& items = item_map());

}  // namespace mv
