#include <algorithm>
#include <ranges>
#include <set>

#include "core/grids/grid_tools.h"
#include "floorgen/level_queries.h"
#include "floorgen/node_graph.h"
#include "floorgen/stages.h"
#include "runtime/data/priority_queue.h"

namespace mv {
namespace {

/// This many of the largest rooms get the chance to be a main room.
constexpr int fewest_candidates = 8;
constexpr int most_candidates = 13;
constexpr Region triangulated_box{0, 0, room_width_height, room_width_height};

bool main_room_adjecent_check(const RoomTable& rooms, const Room& room) {
  return std::ranges::any_of(
      rooms, [&](const Room& other) { return other.is(Role::main) && grid_compare(room, other); });
}

void choose_main_rooms(FloorPlan& plan) {
  rt::PriorityQueue<Room*> by_size;
  for (Room& room : std::views::reverse(plan.Master_Grid_List)) {
    by_size.add(&room, room.shape.sum(room.shape.bounds()));
  }
  const int candidates = plan.random.whole(fewest_candidates, most_candidates);
  for (int tried = 0; tried < candidates && !by_size.empty(); ++tried) {
    Room& room = *by_size.take_max();
    if (main_room_adjecent_check(plan.Master_Grid_List, room)) continue;
    room.name = "Main Room";
    plan.clockwork_rogue_mains.push_back(room.centre());
  }
}

enum class Axis : std::uint8_t { none, horizontal, vertical };

/// A cell of a road and the way that the road was heading there. The first has no heading.
struct RoadStep {
  Cell cell;
  std::optional<Side> heading;

  Axis axis() const {
    if (!heading) return Axis::none;
    return cardinal_direction[*heading].x != 0 ? Axis::horizontal : Axis::vertical;
  }
};

Side heading_between(Cell from, Cell to) {
  if (to.x != from.x) return to.x > from.x ? Side::right : Side::left;
  return to.y > from.y ? Side::down : Side::up;
}

/// Lays roads through the rooms, merging those that would run side by side.
class RoadLayer {
 public:
  explicit RoadLayer(FloorPlan& plan)
      : plan_(plan), ids_(room_id_grid(plan.Master_Grid_List)), ways_(only_through(ids_)) {}

  void lay(Cell node, Cell neighbour) {
    const std::optional<std::vector<Cell>> path = ways_.find_cells(node, neighbour);
    if (!path) throw GenerationError("At Dungeon_Sculpter - line #92 - No path found.");

    plan_.Node_Roads.emplace_back();
    axes_.emplace_back(room_width_height, room_width_height);
    RoadStep last{.cell = path->back()};
    add_skeleton_point(last);
    for (const Cell cell : std::views::reverse(*path)) {
      if (cell == last.cell) continue;
      const RoadStep step = snapped({cell, heading_between(last.cell, cell)});
      // A corner keeps the road in one piece where it joins or leaves another.
      if (last.heading && step.cell.x != last.cell.x && step.cell.y != last.cell.y) {
        add_skeleton_point({last.cell + cardinal_direction[*last.heading], last.heading});
      }
      add_skeleton_point(step);
      last = step;
    }
  }

  bool crosses(const Room& room) const { return touched_.contains(room.id); }

 private:
  /// Whether any road runs along the axis on that cell.
  bool check_vecgrid_list(Cell cell, Axis axis) const {
    return std::ranges::any_of(
        axes_, [&](const Grid<Axis>& road) { return safe_grid_get(road, cell) == axis; });
  }

  // Kept step for step, since every stored floor rests on it: beside a road laid earlier this
  // zigzags with diagonal steps and jumps of 2 to 4 cells instead of running on that road.
  RoadStep snapped(RoadStep step) const {
    const Cell aside = step.axis() == Axis::horizontal ? Cell{0, 1} : Cell{1, 0};
    for (const Cell beside : {step.cell - aside, step.cell + aside}) {
      if (check_vecgrid_list(beside, step.axis())) return {beside, step.heading};
    }
    return step;
  }

  void add_skeleton_point(RoadStep step) {
    plan_.Node_Roads.back().push_back(step.cell);
    axes_.back()[step.cell] = step.axis();
    plan_.skeleton_grid[step.cell] = 1;
    touched_.insert(ids_[step.cell]);
  }

  FloorPlan& plan_;
  Grid<int> ids_;
  rt::PathGrid ways_;
  std::vector<Grid<Axis>> axes_;  ///< one for each road
  std::set<int> touched_;
};

}  // namespace

void Dungeon_Sculpter(FloorPlan& plan) {
  choose_main_rooms(plan);
  NodeGraph graph = Minimum_Spanning_Tree(
      Delaunay_Triangulate(plan.clockwork_rogue_mains, triangulated_box, Border::remove));

  RoadLayer roads(plan);
  for (Node& node : std::views::reverse(graph)) {
    while (!node.neighbours.empty()) {
      Node& neighbour = *find_node(graph, node.neighbours.back());
      remove_connection(node, neighbour);
      roads.lay(node.cell, neighbour.cell);
    }
  }
  std::erase_if(plan.Master_Grid_List, [&](const Room& room) { return !roads.crosses(room); });
}

}  // namespace mv
