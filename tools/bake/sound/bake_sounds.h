#pragma once

#include <filesystem>

namespace bake {

/// Renders every numbered effect and piece of music, and writes sounds/ and sounds.json.
void bake_sounds(const std::filesystem::path& folder, const std::filesystem::path& output);

}  // namespace bake
