/*
 * Turns the JSON index of an assets folder into a map of sounds keyed by number, then checks that
 * each listed file exists before handing the map over.
 */
#include "runtime/audio/sounds.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/startup_error.h"

namespace rt {

Sounds load_sounds(const std::filesystem::path& assets) {
  const std::filesystem::path index = assets / "sounds.json";
  Sounds sounds;
  try {
    const nlohmann::json parsed = nlohmann::json::parse(read_file(index).value_or(""));
    for (const nlohmann::json& entry : parsed.at("sounds")) {
      // A number listed twice keeps the later entry.
      sounds[SoundId{entry.at("number").get<int>()}] = {
          .name = entry.at("name").get<std::string>(),
          .file = assets / entry.at("file").get<std::string>(),
          .seconds = entry.at("seconds").get<double>(),
          .streamed = entry.at("kind") == "music"};
    }
  } catch (const nlohmann::json::exception&) {
    // A missing key or a value of the wrong type also throws a JSON exception, so it ends here
    // just as a syntax error does.
    throw StartupError(
        fmt::format("The list of sounds, {}, is missing or damaged.", index.string()));
  }
  for (const auto& [id, sound] : sounds) {
    if (!file_exists(sound.file)) {
      throw StartupError(fmt::format("The sound {} is missing.", sound.file.string()));
    }
  }
  return sounds;
}

}  // namespace rt
