#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/workshop.h"
#include "bake/source.h"

namespace bake {

/// One row of a recipe: a sox source, shaped, under an envelope. Times are seconds.
struct Layer {
  Line line;
  std::vector<double> starts;  // it sounds once at each
  double level = 0;            // its peak in dB, against the other layers
  double length = 0;
  double attack = 0;
  int curve = 1;  // the power of the decay: 1 is a straight fall, 4 a pluck
  std::vector<Arguments> oscillators;
  Arguments shaping;
};

enum class Room { dry, small, hall };

/// How an effect is made; see assets/README.md.
struct Recipe {
  Line line;
  double peak = 0;  // dB below full scale
  Room room = Room::dry;
  std::optional<double> length;  // a loop's period; other effects end when they have died away
  std::vector<Layer> layers;
};

using Recipes = std::map<std::string, Recipe>;

void add_recipes(Recipes& recipes, const Lines& lines);

}  // namespace bake
