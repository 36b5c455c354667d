#include "altgen/overworld/edge_exits.h"

#include "actors/player/player.h"
#include "altgen/grid_tools.h"
#include "core/floor_flow.h"
#include "floorgen/level_queries.h"

namespace mv {
namespace {

/// Exits keep this many cells from the corners, and so does the strip tested for walls.
constexpr int first_inside = border_depth + 1;
/// A player nearer to the edge than this has left.
constexpr int threshold = border_depth - 1;
constexpr int corridor_wall = 1;  // a tile code

/// The row or column that runs into the floor from an exit.
struct Approach {
  Side edge;
  int place;

  Cell inward() const { return cardinal_direction[opposite(edge)]; }
  bool from_far_edge() const { return edge == Side::right || edge == Side::down; }

  /// Depth 0 is the map's outermost cell.
  Cell at_depth(int depth) const {
    const int along = from_far_edge() ? room_width_height - 1 - depth : depth;
    return inward().x != 0 ? Cell{along, place} : Cell{place, along};
  }
  /// The cell whose top-left corner, which is what the edge test measures, lies so far in.
  Cell inset_by(int cells) const { return at_depth(from_far_edge() ? cells - 1 : cells); }
};

int random_place(rt::Random& random) {
  return random.whole(first_inside, room_width_height - 1 - first_inside);
}

/// None unless the last map was left over an edge.
std::optional<Approach> way_in(Exit left_by, const EdgeExits& ways_out) {
  if (left_by < Exit::east || left_by > Exit::south) return std::nullopt;
  const Side edge = opposite(sides[static_cast<std::size_t>(left_by)]);
  return Approach{edge, ways_out[edge]};
}

bool is_open_inside(const Grid<int>& walls, const Approach& approach) {
  constexpr int strip_length = 5;
  for (int depth = first_inside; depth < first_inside + strip_length; ++depth) {
    if (walls[approach.at_depth(depth)] != Tile::none) return false;
  }
  return true;
}

/// The last draw stands whatever lies in its way.
int choose_place(FloorPlan& plan, Side edge) {
  constexpr int most_draws = 102;
  for (int draws = 1;; ++draws) {
    const int place = random_place(plan.random);
    if (draws == most_draws || is_open_inside(plan.walls(), {edge, place})) return place;
  }
}

void cut_corridor(FloorPlan& plan, const Approach& approach) {
  const Cell inward = approach.inward();
  const Cell across{inward.y, inward.x};
  Grid<int>& overlay = plan.R_grid[Layer::overlay];
  const auto meets_floor = [&](Cell cell) {
    return plan.walls()[cell] == Tile::none && plan.ground()[cell] != Tile::none &&
           plan.walls()[cell + inward] == Tile::none;
  };

  Cell cell = approach.at_depth(0);
  do {
    plan.carve(cell);
    overlay[cell] = OverlayCode::corridor;
    for (const Cell beside : {cell - across, cell + across}) {
      plan.walls()[beside] = corridor_wall;
      overlay[beside] = OverlayCode::corridor_side;
    }
    cell = cell + inward;
  } while (whole_floor.grown(-1).contains(cell) && !meets_floor(cell));
}

/// The first cell along the way in that is clear on all four sides.
std::optional<Cell> find_start(const Grid<int>& walls, const std::optional<Approach>& entered) {
  const auto is_clear = [&](Cell cell) {
    return !find_in_disk(walls, cell, 1, [](int wall) { return wall != Tile::none; });
  };
  if (!entered) {
    constexpr Cell corner{threshold, threshold};
    return is_clear(corner) ? std::optional(corner) : std::nullopt;
  }
  for (Cell cell = entered->inset_by(threshold + 1); walls.contains(cell);
       cell = cell + entered->inward()) {
    if (is_clear(cell)) return cell;
  }
  return std::nullopt;
}

}  // namespace

EdgeExits random_exits(rt::Random& random) {
  EdgeExits drawn{};
  for (int& place : drawn) place = random_place(random);
  return drawn;
}

void Overworld_Exits(FloorPlan& plan, EdgeExits& chosen) {
  plan.random.reseed(plan.request.seed);
  for (const Side edge : {Side::down, Side::up, Side::left, Side::right}) {
    chosen[edge] = choose_place(plan, edge);
  }
  for (const Side edge : {Side::left, Side::right, Side::up, Side::down}) {
    cut_corridor(plan, {edge, chosen[edge]});
  }
  if (const auto start = find_start(plan.walls(), way_in(plan.request.last_exit, chosen))) {
    plan.creatures()[*start] = start_mark;
  }
}

void Place_Player_Exit(Exit left_by, Grid<int>& creatures, const EdgeExits& ways_out) {
  if (const std::optional<Approach> entered = way_in(left_by, ways_out)) {
    creatures[entered->inset_by(first_inside)] = start_mark;
  }
}

std::optional<Exit> edge_crossed(Vec2 position) {
  const Cell cell = nearest_cell(position / cell_size);
  if (cell.y > room_width_height - threshold) return Exit::south;
  if (cell.y < threshold) return Exit::north;
  if (cell.x > room_width_height - threshold) return Exit::east;
  if (cell.x < threshold) return Exit::west;
  return std::nullopt;
}

void Player_Exit() {
  if (!floor_look().graphics_controller.edge_exits) return;
  const player* hero = the_player();
  if (hero == nullptr) return;
  if (const std::optional<Exit> edge = edge_crossed(hero->position())) {
    floor_changer().Transition_Player(*edge);
  }
}

}  // namespace mv
