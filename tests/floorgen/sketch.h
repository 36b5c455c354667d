#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "floorgen/level_queries.h"
#include "floorgen/stages.h"

namespace mv::test {

/// A piece of a floor as text, a row a line: '#' wall, '.' floor, '<' and '>' the stairs up and
/// down, '+' a door, 'L' a locked one, '$' a treasure chest, '~' and 'W' shallow and deep water.
using Sketch = std::vector<std::string>;

inline constexpr std::pair<char, rt::ObjectId> sketch_legend[] = {
    {'<', Obj::ascend},      {'>', Obj::decend},         {'+', Obj::door},
    {'L', Obj::locked_door}, {'$', Obj::treasure_chest}, {'~', Obj::shallow_water},
    {'W', Obj::deep_water},
};

/// The sketch in the top-left corner of solid rock.
inline FloorPlan plan_from(const Sketch& sketch, const FloorRequest& request = {}) {
  FloorPlan plan(request);
  Basic_Room_Carving(plan);
  for (const Cell cell : Region{0, 0, int(sketch[0].size()) - 1, int(sketch.size()) - 1}) {
    const char sign = sketch[cell.y][cell.x];
    if (sign != '#') plan.carve(cell);
    for (const auto& [known, object] : sketch_legend) {
      if (sign == known) plan.objects()[cell] = code_of(object);
    }
  }
  return plan;
}

inline Sketch sketch_of(const GridArray& level, const Region& region) {
  Sketch sketch(region.height());
  for (const Cell cell : region) {
    char sign = level[Layer::wall][cell] != Tile::none ? '#' : '.';
    for (const auto& [known, object] : sketch_legend) {
      if (level[Layer::object][cell] == code_of(object)) sign = known;
    }
    sketch[cell.y - region.y1] += sign;
  }
  return sketch;
}

inline void add_room(FloorPlan& plan, const Region& box, std::string_view name = "") {
  plan.Master_Grid_List.push_back({.id = int(plan.Master_Grid_List.size()) + 1,
                                   .corner = box.corner(),
                                   .shape = Shape(box.width(), box.height(), 1),
                                   .name = std::string(name)});
}

}  // namespace mv::test
