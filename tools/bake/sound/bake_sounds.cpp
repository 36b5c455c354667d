#include "bake/sound/bake_sounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/numbering.h"
#include "bake/parallel.h"
#include "bake/sound/render_effect.h"
#include "bake/sound/render_music.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct SoundSources {
  Recipes recipes;
  std::map<std::string, Score> scores;
};

bool is_music(const NumberedAsset& sound) { return sound.kind == "music"; }

void expect_number(const Numbering& numbering, const std::string& name, bool music,
                   const Line& line) {
  const auto sound = std::ranges::find(numbering, name, &NumberedAsset::name);
  if (sound == numbering.end() || is_music(*sound) != music) {
    line.fail(fmt::format("sounds.txt has no {} '{}'", music ? "music" : "effect", name));
  }
}

SoundSources read_sources(const fs::path& folder, const Numbering& numbering) {
  SoundSources sources;
  for (const fs::path& file : find_files(folder / "sounds", ".sfx")) {
    add_recipes(sources.recipes, read_lines(file));
  }
  for (const fs::path& file : find_files(folder / "music", ".abc")) {
    sources.scores[file.stem().string()] = parse_score(file.string(), read_lines(file));
  }
  for (const auto& [name, recipe] : sources.recipes) {
    expect_number(numbering, name, false, recipe.line);
  }
  for (const auto& [name, score] : sources.scores) expect_number(numbering, name, true, score.line);
  return sources;
}

/// Returns the sound's entry in the index.
Json render(const NumberedAsset& sound, const SoundSources& sources, const fs::path& output) {
  const std::string file = fmt::format("sounds/{}.ogg", sound.name);
  const std::string path = (output / file).string();
  const Workshop workshop(output / "sounds" / sound.name);
  if (is_music(sound)) {
    render_music(sources.scores.at(sound.name), workshop, path);
  } else {
    render_effect(sources.recipes.at(sound.name), workshop, path);
  }
  return {{"number", sound.number},
          {"name", sound.name},
          {"kind", sound.kind},
          {"file", file},
          {"seconds", workshop.seconds_of(path, sound.line)}};
}

}  // namespace

void bake_sounds(const fs::path& folder, const fs::path& output) {
  Numbering numbering = parse_sound_numbers(read_lines(folder / "sounds.txt"));
  const SoundSources sources = read_sources(folder, numbering);
  require_sources(numbering, [&](const NumberedAsset& sound) {
    return sources.recipes.contains(sound.name) || sources.scores.contains(sound.name);
  });
  std::ranges::stable_partition(numbering, is_music);  // the slow ones start first

  fs::remove(output / "sounds.json");
  fs::remove_all(output / "sounds");
  fs::create_directories(output / "sounds");
  std::vector<Json> entries(numbering.size());
  in_parallel(numbering.size(), [&](std::size_t index) {
    entries[index] = render(numbering[index], sources, output);
  });
  std::ranges::sort(entries, {}, [](const Json& entry) { return entry["number"].get<int>(); });
  write_file(output / "sounds.json", Json{{"sounds", entries}}.dump());
}

}  // namespace bake
