#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "runtime/ids.h"

namespace rt {

/// The baked pictures and shaders. They never change, so any number of runtimes may share them.
struct GraphicsAssets {
  std::vector<std::shared_ptr<const Image>> atlases;
  std::vector<Sprite> sprites;  ///< by number; an unused number has no frames
  std::map<std::string, SpriteId, std::less<>> sprite_names;
  std::map<std::string, std::string, std::less<>> shaders;  ///< fragment source by name
};

/// Reads `sprites.json`, its atlases and `shaders/*.frag`. Throws `std::runtime_error` with a
/// sentence for the player when something is missing or malformed.
std::shared_ptr<const GraphicsAssets> load_graphics_assets(const std::filesystem::path& folder);

}  // namespace rt
