/*
 * Bakes sounds in two steps that meet through files. bake_sound checks all sources against
 * sounds.txt, renders one sound and leaves a JSON entry for it. index_sounds then joins the
 * entries in number order, so it must run after every numbered sound has its entry. Both take the
 * list of sounds from sounds.txt.
 */
#include "bake/sound/bake_sounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "bake/files.h"
#include "bake/numbering.h"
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

// Any kind but music counts as an effect, so a recipe whose name is numbered as music fails as
// surely as one with no number.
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
    // A score is named by its file, a recipe by its 'sound' line.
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
  // This goes into the index, so it is relative to the output folder.
  const std::string file = fmt::format("sounds/{}.ogg", sound.name);
  const std::string path = (output / file).string();
  // Effects number their working files from 0.sox, so each sound needs a place of its own while
  // others render.
  const Workshop workshop(output / "sounds" / sound.name);
  if (is_music(sound)) {
    render_music(sources.scores.at(sound.name), workshop, path);
  } else {
    render_effect(sources.recipes.at(sound.name), workshop, path);
  }
  // The length is measured from the finished file, so this must follow the rendering.
  return {{"number", sound.number},
          {"name", sound.name},
          {"kind", sound.kind},
          {"file", file},
          {"seconds", workshop.seconds_of(path, sound.line)}};
}

fs::path entry_file(const fs::path& entries, const std::string& name) {
  return entries / (name + ".json");
}

}  // namespace

void bake_sound(const fs::path& folder, const fs::path& output, const fs::path& entries,
                std::string_view name) {
  const Numbering numbering = parse_sound_numbers(read_lines(folder / "sounds.txt"));
  const SoundSources sources = read_sources(folder, numbering);
  const auto sound = std::ranges::find(numbering, name, &NumberedAsset::name);
  if (sound == numbering.end())
    throw std::runtime_error(fmt::format("sounds.txt has no '{}'", name));
  // Either map will do, because read_sources has already matched each source to its number's kind.
  // Only the wanted sound is checked, and the lookups with at in render rely on it.
  require_sources(Numbering{*sound}, [&](const NumberedAsset& numbered) {
    return sources.recipes.contains(numbered.name) || sources.scores.contains(numbered.name);
  });

  fs::create_directories(output / "sounds");
  fs::create_directories(entries);
  // The arguments are evaluated first, so a rendering that throws writes no entry.
  write_file(entry_file(entries, sound->name), render(*sound, sources, output).dump());
}

void index_sounds(const fs::path& folder, const fs::path& output, const fs::path& entries) {
  Numbering numbering = parse_sound_numbers(read_lines(folder / "sounds.txt"));
  std::ranges::sort(numbering, {}, &NumberedAsset::number);
  std::vector<Json> index;
  for (const NumberedAsset& sound : numbering) {
    index.push_back(Json::parse(read_file(entry_file(entries, sound.name))));
  }
  write_file(output / "sounds.json", Json{{"sounds", index}}.dump());

  // What was baked for a sound that is numbered no more would be shipped with the rest.
  for (const fs::path& file : find_files(output / "sounds", ".ogg")) {
    if (std::ranges::find(numbering, file.stem().string(), &NumberedAsset::name) ==
        numbering.end()) {
      fs::remove(file);
    }
  }
}

}  // namespace bake
