#pragma once

#include <filesystem>
#include <string_view>

namespace bake {

/// Renders one numbered effect or piece of music as sounds/NAME.ogg, and writes its entry for the
/// index as NAME.json in `entries`. Each sound is a step of its own, so that the build runs as many
/// at once as its job count lets it.
void bake_sound(const std::filesystem::path& folder, const std::filesystem::path& output,
                const std::filesystem::path& entries, std::string_view name);

/// Gathers the entries of every numbered sound into sounds.json.
void index_sounds(const std::filesystem::path& folder, const std::filesystem::path& output,
                  const std::filesystem::path& entries);

}  // namespace bake
