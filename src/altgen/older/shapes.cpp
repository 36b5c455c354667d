/*
 * Runs a raffle in which each shape gets tickets by its distance from the spot where the noise
 * falls in the list, then calls the maker on the first ticket after a shuffle.
 */
#include "altgen/older/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "altgen/grid_tools.h"
#include "core/chance.h"
#include "core/containers.h"

namespace mv {

std::optional<Shape> Get_Tarvik_Room_old(std::span<const ShapeMaker> shapes, double noise,
                                         double top, double bottom, rt::Random& random) {
  constexpr double jitter_share = 0.25;  // of one shape's stretch of the range
  constexpr double least_weight = 0.6;
  constexpr double base_tickets = 5;
  constexpr double tickets_per_weight = 10;

  const int count = static_cast<int>(shapes.size());
  std::vector<ShapeMaker> tickets;
  for (int place = 0; place < count; ++place) {
    const double jittered = noise + drandom((top - bottom) / count * jitter_share, random);
    const double wanted = (count - 1) * std::clamp(ilerp(bottom, top, jittered), 0.0, 1.0);
    // The weight falls from 1 at distance 0 to 0 at distance 1, then climbs again: distance 3
    // weighs 2 and earns ceil(5 + 10 * 2) = 25 tickets, against 15 at distance 0.
    const double weight = std::abs(1 - std::abs(wanted - place));
    if (weight < least_weight) continue;
    list_multiple(tickets, shapes[place],
                  static_cast<int>(std::ceil(base_tickets + tickets_per_weight * weight)));
  }
  if (tickets.empty()) return std::nullopt;
  random.shuffle(tickets);
  return tickets.front()(random);
}

}  // namespace mv
