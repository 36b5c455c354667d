/*
 * Generates floors for a run of consecutive seeds and prints each as a JSON object of its own.
 * `generate` picks one of three generators by name and brings their differing results into one
 * form, a list of integer grids and a number of attempts, so that `print_floors` need not know
 * which one ran.
 */
#include <nlohmann/json.hpp>

#include "altgen/features/feature_floor.h"
#include "altgen/overworld/generator.h"
#include "app/application.h"
#include "floorgen/generator.h"
#include "lab/commands.h"
#include "lab/report.h"

namespace mv::lab {
namespace {

struct Generated {
  mv::GridArray layers;
  int attempts = 1;
};

mv::Grid<int> terrain_codes(const mv::Overworld& world) {
  mv::Grid<int> codes(mv::Overworld::side, mv::Overworld::side);
  for (const mv::Cell cell : codes.bounds()) codes[cell] = static_cast<int>(world.terrain[cell]);
  return codes;
}

Generated generate(const FloorsRequest& request, std::int64_t seed) {
  // The overworld takes no floor number, and its `attempts` stays at the default of 1.
  if (request.generator == "overworld") return {{terrain_codes(mv::make_overworld(seed))}};
  if (request.generator == "features") {
    mv::FeatureFloor floor = mv::make_feature_floor(seed, request.floor);
    return {std::move(floor.level), floor.attempts};
  }
  if (request.generator != "main") throw UsageError("there is no generator " + request.generator);
  mv::FloorPlan plan = mv::generate_floor({.seed = seed, .floor_level = request.floor});
  return {std::move(plan.R_grid), plan.attempt};
}

Json rows_of(const mv::Grid<int>& layer) {
  Json rows;
  // Indexing a null `Json` makes it an array and lengthens it as needed, so neither rows nor
  // columns are sized beforehand.
  for (const mv::Cell cell : layer.bounds()) rows[cell.y][cell.x] = layer[cell];
  return rows;
}

}  // namespace

void print_floors(const FloorsRequest& request) {
  const mv::Application game(bench_options(rt::VideoBackend::none), mv::Application::Unplayed{});
  // A seed of 5 and a count of 3 give 5, 6 and 7; a count of 0 gives nothing.
  for (std::int64_t seed = request.seed; seed < request.seed + request.count; ++seed) {
    const Generated floor = generate(request, seed);
    // Comes after generating, so a quiet run still does the work and still fails if a generator
    // throws.
    if (request.quiet) continue;
    Json layers;
    for (const mv::Grid<int>& layer : floor.layers) layers.push_back(rows_of(layer));
    print({{"seed", seed},
           {"floor", request.floor},
           {"attempts", floor.attempts},
           {"layers", layers}});
  }
}

}  // namespace mv::lab
