/*
 * Puts settlements on the finished land: towns on open plains, roads between them, then the guild
 * in a town with a road beside it. The passes hand their results on through the terrain grid, so
 * they must run in that order, after water, forest and mountains. The guild comes last because its
 * new terrain code no longer passes `is_town`, and `Roads` would overlook it.
 */
#include <ranges>
#include <vector>

#include "altgen/grid_tools.h"
#include "altgen/overworld/generator.h"
#include "core/colours.h"
#include "core/numbers.h"
#include "runtime/paths/path_grid.h"

namespace mv {
namespace {

bool is_town(Terrain terrain) { return terrain == Terrain::town; }

bool is_wild(Terrain terrain) {
  return multi_check(terrain, Terrain::water, Terrain::forest, Terrain::mountains);
}

/// Row by row from the top.
std::vector<Cell> towns_of(const Overworld& world) {
  std::vector<Cell> towns;
  for (int y = 0; y < Overworld::side; ++y) {
    for (int x = 0; x < Overworld::side; ++x) {
      if (is_town(world.terrain(x, y))) towns.push_back({x, y});
    }
  }
  return towns;
}

/// The first other town that a widening search meets.
std::optional<Cell> partner_of(Cell town, const std::vector<Cell>& towns) {
  constexpr int widening = 2;
  constexpr int longest_reach = 79;
  // The reach grows 1, 3, 5 and so on to 79, and the first listed town within it wins, not the
  // nearest: towns 5.4 and 6.3 away both come in at reach 7, where list order decides.
  for (int reach = 1; reach <= longest_reach; reach += widening) {
    for (const Cell other : towns) {
      if (other != town && rt::distance(point_of(town), point_of(other)) <= reach) return other;
    }
  }
  return std::nullopt;
}

}  // namespace

void Towns(Overworld& world, rt::Random& random) {
  constexpr int tries = 4000;
  constexpr double spacing = 5;
  for (int tried = 0; tried < tries; ++tried) {
    const Cell site = Overworld::any_cell(random);
    if (find_in_disk(world.terrain, site, 1, is_wild)) continue;
    if (find_in_disk(world.terrain, site, spacing, is_town)) continue;
    world.paint(site, Terrain::town, colors[Hue::town]);
  }
}

void Roads(Overworld& world, rt::Random& random) {
  rt::PathGrid ways(Overworld::side, Overworld::side);
  for (const Cell cell : ways.bounds()) ways.set_blocked(cell, is_wild(world.terrain[cell]));

  const std::vector<Cell> towns = towns_of(world);
  for (const Cell town : std::views::reverse(towns)) {
    const std::optional<Cell> partner = partner_of(town, towns);
    if (!partner) continue;
    const auto way = ways.find_cells(town, *partner, rt::Moves::with_diagonals);
    if (!way) continue;
    for (const Cell cell : *way) {
      // A way starts and ends in a town and may cross others, which must stay towns for the guild
      // search.
      if (is_town(world.terrain[cell])) continue;
      world.paint(cell, Terrain::road,
                  rt::mix(colors[Hue::road], colors[Hue::pale_road], random.real()));
    }
  }
}

void Set_Guild_Location(Overworld& world, rt::Random& random) {
  std::vector<Cell> candidates = towns_of(world);
  std::erase_if(candidates, [&](Cell town) {
    return !world.terrain.find(Region::around(town, 1), Terrain::road);
  });
  // Only the kind changes; the cell keeps its town colour.
  if (!candidates.empty()) world.terrain[random.element(candidates)] = Terrain::guild_town;
}

}  // namespace mv
