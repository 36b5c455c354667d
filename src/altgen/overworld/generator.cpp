#include "altgen/overworld/generator.h"

#include "core/grids/grid_tools.h"

namespace mv {
namespace {

/// The cosine of the angle between two vectors; 0 when either has no length.
double alignment(Vec2 a, Vec2 b) {
  const double lengths = rt::length(a) * rt::length(b);
  return lengths == 0 ? 0 : (a.x * b.x + a.y * b.y) / lengths;
}

/// In place, so that each cell also takes in what was smoothed before it.
void smooth(Grid<double>& field) {
  for (const Cell cell : field.bounds()) {
    const Region block = Region::around(cell, 1).clipped(field.bounds());
    field[cell] = field.sum(block) / (block.width() * block.height());
  }
}

}  // namespace

Grid<double> Perlin_Noise(int width, int height, rt::Random& random) {
  constexpr int margin = 2;  // cut off at the end, with the edge's bias
  Grid<double> angles(width + 2 * margin, height + 2 * margin);
  Grid<double> slopes = angles;
  Grid<double> field = angles;
  for (int y = 0; y < field.height(); ++y) {
    for (int x = 0; x < field.width(); ++x) {
      angles(x, y) = random.real(360);
      slopes(x, y) = random.real(-1, 1);
    }
  }

  for (const Cell cell : Region{1, 1, field.width() - 1, field.height() - 1}) {
    const auto along = [&](Cell step) {
      const auto flanks = [&](const Grid<double>& grid) {
        return Vec2{safe_grid_get(grid, cell - step), safe_grid_get(grid, cell + step)};
      };
      return alignment(flanks(angles), flanks(slopes));
    };
    const double mean =
        (along(cardinal_direction[Side::down]) + along(cardinal_direction[Side::right])) / 2;
    field[cell] = (mean + 1) / 2;
  }
  smooth(field);

  Grid<double> noise(width, height);
  noise.paste(field, field.bounds().grown(-margin), {});
  return noise;
}

Overworld make_overworld(std::int64_t seed) {
  rt::Random random(seed);
  Overworld world;
  const Grid<double> lushness = Perlin_Noise(Overworld::side, Overworld::side, random);
  Generate_Trees(world, lushness, random);
  for (const auto pass :
       {Lakes_Streams, Mountain_Ranges, Towns, Roads, outline_generate, Set_Guild_Location}) {
    pass(world, random);
  }
  return world;
}

}  // namespace mv
