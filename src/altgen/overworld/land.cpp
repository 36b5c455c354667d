/*
 * Paints the natural land in passes over one shared world. Noise first splits the map into plains
 * and forest; wandering brushes then leave strokes on a scratch grid, from which water and later
 * mountains are painted over what is there; last, the shore is paled. The mountain pass and the
 * paling both read the water from the terrain, so they must follow the water pass. Every random
 * choice draws from the one generator passed in, so an added, dropped or reordered draw changes
 * what the same seed yields.
 */
#include <algorithm>
#include <numbers>

#include "altgen/grid_tools.h"
#include "altgen/overworld/generator.h"
#include "core/chance.h"
#include "core/colours.h"
#include "core/numbers.h"

namespace mv {
namespace {

constexpr double map_diagonal = Overworld::side * std::numbers::sqrt2;

using Strokes = Grid<std::uint8_t>;

/// How a kind of walker behaves.
struct Gait {
  double stroke_scale = 1;
  double length_scale = 1;
  /// It strikes out in a new direction unless a roll up to this comes out 0. At 0 it never does.
  double restlessness = 0;
};

constexpr Gait river{.restlessness = 20};
constexpr Gait branch{.stroke_scale = 0.5, .length_scale = 2, .restlessness = 20};
constexpr Gait stream{};
constexpr Gait ridge{.restlessness = 35};

/// A whole number from 0 to `most`; the two ends come up half as often as the rest.
int roll(double most, rt::Random& random) { return rt::nearest_int(random.real(most)); }

/// A brush that wanders over the wrapping map, a cell a step.
class Walker {
 public:
  Walker(Cell start, const Gait& gait, rt::Random& random)
      : gait_(gait), random_(random), cell_(start), heading_(random.real(360)) {
    vary_stroke();
    // The diagonal is about 181 cells, so a river takes some 45 to 181 steps and a branch, with
    // its length scale of 2, about 90 to 362.
    steps_left_ = rt::floor_int(gait.length_scale * random.real(map_diagonal / 4, map_diagonal));
  }
  Walker(const Gait& gait, rt::Random& random)
      : Walker(Overworld::any_cell(random), gait, random) {}

  bool walking() const { return steps_left_ > 0; }
  Cell cell() const { return cell_; }
  double radius() const { return radius_; }
  void mark(Strokes& strokes) const { strokes.fill_disk(cell_.x, cell_.y, radius_, 1); }

  void step() {
    constexpr double sharpest_bend = 25;  // degrees
    --steps_left_;
    vary_stroke();
    cell_ = Overworld::wrapped(nearest_cell(point_of(cell_) + unit_vector(rt::nearest(heading_))));
    heading_ = wrap360(heading_ + srandom(sharpest_bend, random_));
    // A roll up to 20 rounds to 0 only below 0.5, about once in 40 steps, so a river nearly always
    // swaps the bent heading for a fresh one, while a stream, at 0, keeps bending.
    if (roll(gait_.restlessness, random_) != 0) heading_ = random_.real(360);
  }

 private:
  void vary_stroke() {
    constexpr double thinnest = 0.5;
    constexpr double thickest = 1.5;
    radius_ = gait_.stroke_scale * random_.real(thinnest, thickest);
  }

  Gait gait_;
  rt::Random& random_;
  Cell cell_;
  double heading_;
  double radius_ = 0;
  int steps_left_ = 0;
};

void trace(Walker walker, Strokes& strokes) {
  for (; walker.walking(); walker.step()) walker.mark(strokes);
}

void trace_river(Strokes& strokes, rt::Random& random) {
  constexpr int branching_odds = 10;
  for (Walker walker(river, random); walker.walking(); walker.step()) {
    walker.mark(strokes);
    // A branch is walked to its end before the river moves on, and it has no branches of its own,
    // because `trace` only marks.
    if (risk(branching_odds, random)) trace(Walker(walker.cell(), branch, random), strokes);
  }
}

bool is_water(Terrain terrain) { return terrain == Terrain::water; }

}  // namespace

void Generate_Trees(Overworld& world, const Grid<double>& lushness, rt::Random& random) {
  constexpr double tree_line = 0.5;
  const Grid<double> trees = Perlin_Noise(Overworld::side, Overworld::side, random);
  for (const Cell cell : trees.bounds()) {
    if (trees[cell] < tree_line) {
      world.paint(cell, Terrain::plains,
                  rt::mix(colors[Hue::dry_forest], colors[Hue::light_forest], lushness[cell]));
    } else {
      world.paint(cell, Terrain::forest,
                  rt::mix(colors[Hue::forest], colors[Hue::deep_forest], trees[cell]));
    }
  }
}

void Lakes_Streams(Overworld& world, rt::Random& random) {
  constexpr int fewest_rivers = 15;
  constexpr int fewest_streams = 5;
  constexpr int most_extra = 5;

  Strokes strokes(Overworld::side, Overworld::side);
  for (int left = fewest_rivers + roll(most_extra, random); left > 0; --left) {
    trace_river(strokes, random);
  }
  for (int left = fewest_streams + roll(most_extra, random); left > 0; --left) {
    trace(Walker(stream, random), strokes);
  }
  for (const Cell cell : strokes.bounds()) {
    // Water needs the whole block of nine to be stroked, so a stroke's rim and the cells round a
    // gap stay land.
    if (strokes.min(Region::around(cell, 1)) != 0) {
      world.paint(cell, Terrain::water, colors[Hue::sea]);
    }
  }
}

void Mountain_Ranges(Overworld& world, rt::Random& random) {
  constexpr int fewest_ranges = 40;
  constexpr int most_extra = 10;
  constexpr double dry_reach = 5;  // in stroke radii

  Strokes strokes(Overworld::side, Overworld::side);
  for (int left = fewest_ranges + roll(most_extra, random); left > 0; --left) {
    for (Walker walker(ridge, random); walker.walking(); walker.step()) {
      // The reach follows the current stroke: 2.5 to 7.5 cells for radii of 0.5 to 1.5. Near water
      // the walker goes on unmarked, so a range can resume beyond it.
      if (!find_in_disk(world.terrain, walker.cell(), dry_reach * walker.radius(), is_water)) {
        walker.mark(strokes);
      }
    }
  }
  grid_combine(world.terrain, strokes, Terrain::mountains);
  grid_combine(world.colours, strokes, colors[Hue::mountain]);
}

void outline_generate(Overworld& world, rt::Random& random) {
  constexpr double palest = 0.2;
  // Only colours change here, so the order of the cells cannot affect which of them count as
  // shore.
  for (const Cell cell : world.terrain.bounds()) {
    const auto is_wet = [&](Cell step) {
      return is_water(world.terrain[Overworld::wrapped(cell + step)]);
    };
    if (is_wet({}) && !std::ranges::all_of(cardinal_direction, is_wet)) {
      world.colours[cell] = rt::mix(world.colours[cell], Col::white, random.real(palest));
    }
  }
}

}  // namespace mv
