#pragma once

#include <filesystem>

namespace bake {

/// Draws and paints every numbered sprite, and writes the atlases, the icon and sprites.json.
void bake_pictures(const std::filesystem::path& sources, const std::filesystem::path& output);

}  // namespace bake
