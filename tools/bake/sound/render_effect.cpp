#include "bake/sound/render_effect.h"

#include <fmt/format.h>

namespace bake {
namespace {

using fmt::to_string;

/// sox clips at full scale between effects, so the work is done well below it.
constexpr double headroom = -24;
constexpr const char* vorbis_quality = "6";

Arguments synthesis(const Layer& layer) {
  Arguments effects = {"synth", to_string(layer.length)};
  for (const Arguments& oscillator : layer.oscillators) effects = effects + oscillator;
  return effects + Arguments{"gain", to_string(headroom), "remix", "-"} + layer.shaping;
}

/// Straight fades multiplied together make the curved decay of a struck thing.
Arguments envelope(const Layer& layer) {
  Arguments effects = {"fade", "h", to_string(layer.attack)};
  const Arguments decay = {"fade", "t", "0", to_string(layer.length),
                           fmt::format("{:.4f}", layer.length - layer.attack)};
  for (int power = 0; power < layer.curve; ++power) effects = effects + decay;
  return effects;
}

Arguments reverberation(Room room) {
  // reverb's figures: reverberance, damping, room scale, stereo depth, pre-delay, wet gain.
  switch (room) {
    case Room::small: return {"pad", "0", "1", "reverb", "42", "55", "75", "0", "8", "-4"};
    case Room::hall: return {"pad", "0", "3", "reverb", "62", "55", "100", "0", "18", "-4"};
    case Room::dry: break;
  }
  return {};
}

/// Cuts a loop to its period, and anything else where it can no longer be heard.
Arguments ending(const Recipe& recipe) {
  if (recipe.length) {
    const std::string period = to_string(*recipe.length);
    return {"pad", "0", period, "trim", "0", period};
  }
  return {"pad", "0",    "0.05", "reverse", "silence", "1",
          "1s",  "-58d", "fade", "h",       "0.008",   "reverse"};
}

}  // namespace

void render_effect(const Recipe& recipe, const Workshop& workshop, const std::string& output) {
  std::vector<std::string> stems;
  for (const Layer& layer : recipe.layers) {
    const Arguments input = {"-r", sample_rate, "-c", to_string(layer.oscillators.size()), "-n"};
    for (const double start : layer.starts) {
      stems.push_back(workshop.file(fmt::format("{}.sox", stems.size())));
      workshop.sox(
          input + Arguments{"-c", "1", stems.back()} + synthesis(layer) + envelope(layer) +
              Arguments{"norm", to_string(headroom + layer.level), "pad", to_string(start)},
          layer.line);
    }
  }
  // The lead-in keeps the encoder's pre-echo of a sharp attack off the first sample.
  workshop.sox(Workshop::mix_of(stems) + Arguments{"-C", vorbis_quality, output, "pad", "0.004"} +
                   reverberation(recipe.room) + Arguments{"highpass", "28", "norm", "-1"} +
                   ending(recipe) + Arguments{"norm", to_string(recipe.peak)},
               recipe.line);
}

}  // namespace bake
