#pragma once

#include <filesystem>
#include <memory>

#include "runtime/audio/sounds.h"

namespace rt {

struct GraphicsAssets;

/// All that start-up reads from the baked assets. It never changes, so runtimes may share it.
struct Assets {
  std::shared_ptr<const GraphicsAssets> graphics;
  std::shared_ptr<const Sounds> sounds;
};

/// An empty path gives no sprites and no sounds. Throws `StartupError`.
std::shared_ptr<const Assets> load_assets(const std::filesystem::path& folder);

}  // namespace rt
