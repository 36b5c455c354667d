/*
 * Parses recipe files into a map shared by all of them: a 'sound' line opens a recipe, and each
 * line below it adds one layer.
 */
#include "bake/sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int steepest_curve = 8;

Room parse_room(const Line& line, const std::string& name) {
  if (name == "small") return Room::small;
  if (name != "hall") line.fail("a room is small or hall");
  return Room::hall;
}

Recipe parse_header(const Line& line) {
  if (!line.has(2, "peak")) line.fail("expected 'sound NAME peak DB'");
  Recipe recipe{.line = line, .peak = line.real(line.word(3))};
  for (std::size_t index = 4; index < line.words.size(); index += 2) {
    if (line.has(index, "room")) {
      recipe.room = parse_room(line, line.word(index + 1));
    } else if (line.has(index, "length")) {
      recipe.length = line.real(line.word(index + 1));
    } else {
      line.expect_end(index);
    }
  }
  return recipe;
}

Layer parse_layer(const Line& line) {
  Layer layer{.line = line,
              .level = line.real(line.word(1)),
              .length = line.real(line.word(2)),
              .attack = line.real(line.word(3)),
              .curve = line.integer(line.word(4))};
  const std::string& starts = line.word(0);
  // split is told how many parts to expect, so the commas are counted: 0,0.1,0.2 has two and gives
  // three starts.
  for (const std::string& start : line.split(starts, ',', std::ranges::count(starts, ',') + 1)) {
    layer.starts.push_back(line.real(start));
  }
  // render_effect fades out over length minus attack, which must be above 0.
  if (layer.attack <= 0 || layer.attack >= layer.length) {
    line.fail("the attack must be above 0 and shorter than the layer");
  }
  // Each step of the curve adds a fade to the sox command, and 0 would leave no decay at all.
  if (layer.curve < 1 || layer.curve > steepest_curve) {
    line.fail(fmt::format("the curve must be 1 to {}", steepest_curve));
  }

  constexpr std::size_t source_word = 5;
  // In 'sine 440 + square 220 | lowpass 900' the + parts two oscillators, and what follows the bar
  // is shaping.
  const auto bar = std::find(line.words.begin() + source_word, line.words.end(), "|");
  layer.oscillators.emplace_back();
  for (auto word = line.words.begin() + source_word; word != bar; ++word) {
    if (*word == "+") {
      layer.oscillators.emplace_back();
    } else {
      layer.oscillators.back().push_back(*word);
    }
  }
  // A + with nothing on one side leaves an empty list, as does a line with no source.
  if (std::ranges::count(layer.oscillators, Arguments{}) > 0) line.fail("a source is missing");
  if (bar != line.words.end()) layer.shaping.assign(bar + 1, line.words.end());
  return layer;
}

}  // namespace

void add_recipes(Recipes& recipes, const Lines& lines) {
  Recipe* current = nullptr;
  for (const Line& line : lines) {
    if (line.has(0, "sound")) {
      const auto [entry, added] = recipes.emplace(line.word(1), parse_header(line));
      if (!added) line.fail("this sound already has a recipe at " + entry->second.line.place);
      // std::map does not move its entries, so this pointer holds while more are added.
      current = &entry->second;
    } else if (current) {
      current->layers.push_back(parse_layer(line));
    } else {
      line.fail("expected 'sound'");
    }
  }
  for (const auto& [name, recipe] : recipes) {
    if (recipe.layers.empty()) recipe.line.fail("there are no layers");
  }
}

}  // namespace bake
