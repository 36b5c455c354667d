/*
 * Loads graphics and sounds from one folder, made absolute first, and passes on a runtime error
 * from either as a `StartupError`.
 */
#include "runtime/assets.h"

#include "runtime/graphics/assets.h"
#include "runtime/startup_error.h"

namespace rt {

std::shared_ptr<const Assets> load_assets(const std::filesystem::path& folder) {
  // `graphics` stays null here, but `sounds` must point to something, as `Audio` dereferences it.
  if (folder.empty()) return std::make_shared<Assets>(Assets{.sounds = std::make_shared<Sounds>()});
  try {
    const std::filesystem::path whole = std::filesystem::absolute(folder);
    Assets assets;
    assets.graphics = load_graphics_assets(whole);
    assets.sounds = std::make_shared<Sounds>(load_sounds(whole));
    return std::make_shared<Assets>(std::move(assets));
  } catch (const std::runtime_error& error) {
    throw StartupError(error.what());
  }
}

}  // namespace rt
