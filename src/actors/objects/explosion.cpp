/*
 * Works out a blast in two passes: strengths are gathered on a floor-sized grid, then turned into
 * particles and damage. The sweep over the square round the centre clears shadowed cells and sets
 * off the barrels it meets, whose disks go into the same grid. `detonate` has to run last, so that
 * overlapping disks strike as one sum.
 */
#include "actors/objects/explosion.h"

#include <set>

#include "actors/objects/breakables.h"
#include "actors/weapons/bombs.h"
#include "core/dungeon.h"
#include "core/grids/lines.h"
#include "effects/particles.h"
#include "runtime/random.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

/// The cells that a disk is looked for in. Its last column and row are left out.
Region square_round(Cell centre, int radius) {
  return Region{centre.x - radius, centre.y - radius, centre.x + radius - 1, centre.y + radius - 1}
      .clipped(whole_floor);
}

bool sheltered(Cell cell, Cell centre) {
  return safe_grid_get_line_sum(dungeon().tiles[Layer::wall], cell, centre) != 0;
}

/// The strength of an explosion, cell by cell.
class BlastMap {
 public:
  void add_disk(Cell centre, int radius) {
    // Strength is flat across a disk: radius 4 adds 4 to each of its cells, and an overlapping
    // disk of radius 3 makes 7.
    for (const Cell cell : strength_.disk(centre.x, centre.y, radius)) strength_[cell] += radius;
    for (const Cell cell : square_round(centre, radius)) reached_.insert(cell);
  }

  /// Shadows the cell, or else takes in the barrels on it.
  void sweep(Cell cell, Cell centre) {
    if (strength_[cell] <= 0) return;
    if (sheltered(cell, centre)) {
      strength_[cell] = 0;
      return;
    }
    for (red_barrel& keg : rt::instances_of<red_barrel>()) {
      if (keg.cell == cell) chain(keg);
    }
  }

  void detonate() const {
    constexpr double damage_per_strength = 7.5, particles_per_strength = 0.35;
    // The set holds a cell once however many squares cover it, so it is blasted once: strength 7
    // deals 7 * 7.5 = 52.5.
    for (const Cell cell : reached_) {
      const int strength = strength_[cell];
      if (strength <= 0) continue;
      for (const Fx type : {Fx::explosion_fire, Fx::grey_dust}) {
        Pburst(psys_above, Rect::around(corner_of(cell), half_cell), type,
               rt::rng().real(particles_per_strength * strength));
      }
      fall_bomb::blast_at(centre_of(cell), damage_per_strength * strength);
    }
  }

 private:
  void chain(red_barrel& keg) {
    add_disk(keg.cell, keg.magnitude);
    for (const Cell cell : square_round(keg.cell, keg.magnitude)) {
      if (sheltered(cell, keg.cell)) strength_[cell] = 0;
    }
    // Cleared before `destroy()`, so code that runs on destruction already sees it cleared.
    keg.first = false;
    keg.destroy();
  }

  Grid<int> strength_ = floor_grid(0);
  std::set<Cell> reached_;
};

}  // namespace

void Explosion(int radius, Cell centre) {
  BlastMap blast;
  blast.add_disk(centre, radius);
  const Region square = square_round(centre, radius);
  for (int y = square.y1; y <= square.y2; ++y) {
    for (int x = square.x1; x <= square.x2; ++x) blast.sweep({x, y}, centre);
  }
  blast.detonate();
}

}  // namespace mv
