#pragma once

#include <filesystem>
#include <string>

#include "bake/source.h"

namespace bake {

/// The bytes of the level file (src/editor/level_file.h) that a room's source describes.
std::string level_file_of(const Lines& source);

/// Replaces every `.room` source in the folder by its level file.
void bake_rooms(const std::filesystem::path& folder);

}  // namespace bake
