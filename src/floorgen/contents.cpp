/*
 * Fills the rooms of a floor plan with creatures, objects and flooring, as the kind of each room
 * asks. A room's cells are shuffled once, and creatures and objects both take theirs from the
 * front of that one list, so they can share a cell. Flooring follows, and the room scripts come
 * last because they build on what is already laid. Everything random comes from `plan.random`, so
 * a change in the order of the draws changes the floor that results.
 */
#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/chance.h"
#include "core/grids/grid_tools.h"
#include "floorgen/level_queries.h"
#include "floorgen/stages.h"
#include "items/levels.h"
#include "items/room_kinds.h"

namespace mv {
namespace {

constexpr int stairs_clearance = 2;  // cells
constexpr double density_per_floor = 0.2;
constexpr double highest_density = 0.5;
constexpr int grave_odds = 5;
constexpr int graveyard_grass_odds = 2;

/// The room's cells, shuffled. None when stairs are near, so that the player arrives in peace.
std::optional<std::vector<Cell>> GRC_genstack(FloorPlan& plan, const Room& room) {
  std::vector<Cell> cells = room.cells();
  // Growing the box by the clearance is enough: stairs farther off have no disk that could reach
  // the room.
  for (const Cell nearby : room.box().grown(stairs_clearance).clipped(whole_floor)) {
    if (!is_stairs(plan.objects()[nearby])) continue;
    for (const Cell cell : plan.objects().disk(nearby.x, nearby.y, stairs_clearance)) {
      if (room.covers(cell)) return std::nullopt;
    }
  }
  // Reached only by rooms that are kept, so a room refused for its stairs draws nothing from the
  // generator.
  plan.random.shuffle(cells);
  return cells;
}

struct Spawns {
  std::vector<int> codes;
  double density = 0;  ///< creatures a cell
};

/// One faction of the floor's creatures, the denser the deeper the floor lies in its level.
Spawns draw_locals(FloorPlan& plan) {
  const std::vector<entity_template>& locals = plan.request.look.entity_list;
  // Needs a list that is not empty, which `Generate_Room_Contents` checks first. A faction with
  // more templates is drawn more often.
  const entity_template& chosen = plan.random.element(locals);
  // With a `Sparsity` of 1, depth 2 gives 0.4, and depth 3 gives 0.6, held to 0.5. A remainder of
  // 0 gives no creatures.
  const int depth = plan.request.floor_level % floors_per_level;
  Spawns spawns{.density =
                    std::clamp(chosen.Sparsity * depth * density_per_floor, 0.0, highest_density)};
  for (const entity_template& local : std::views::reverse(locals)) {
    if (local.faction == chosen.faction) spawns.codes.push_back(code_of(local.object));
  }
  return spawns;
}

Spawns spawns_for(FloorPlan& plan, std::string_view name, const room_type_record& kind) {
  if (kind.Entity_Type == EntityType::nobody) return {};
  // A main room takes the floor's own creatures whatever type its kind names, except for `nobody`
  // and `marker`. Other rooms get the type named, and `locals` there means none.
  if (has_role(name, Role::main) && kind.Entity_Type != EntityType::marker) {
    return draw_locals(plan);
  }
  if (kind.Entity_Type == EntityType::locals) return {};
  return {.codes = {kind.Entity_Type}, .density = kind.Entity_Sparcity};
}

/// Rounded up, but not by the rounding error of a product that should be whole.
std::size_t share_of(const std::vector<Cell>& cells, double share) {
  constexpr double rounding_error = 1e-9;
  // 10 cells at 0.25 give 3. 100 cells at 0.07 come out a hair above 7 in floating point and would
  // give 8 without the correction.
  return static_cast<std::size_t>(std::ceil(cells.size() * share - rounding_error));
}

void place_creatures(FloorPlan& plan, const std::vector<Cell>& cells, const Spawns& spawns) {
  // Empty `codes` come with a density of 0, so nothing is ever picked from an empty list.
  for (const Cell cell : std::views::take(cells, share_of(cells, spawns.density))) {
    plan.creatures()[cell] = plan.random.element(spawns.codes);
  }
}

void place_objects(FloorPlan& plan, const std::vector<Cell>& cells, const room_type_record& kind,
                   bool needs_key) {
  std::size_t left = share_of(cells, kind.Object_Sparcity);
  for (const Cell cell : cells) {
    // The top of a wall below would hide it.
    if (safe_grid_get(plan.walls(), cell + cardinal_direction[Side::down]) != Tile::none) continue;
    // The key chest takes the first usable cell and leaves `left` as it is: 20 cells at 0.1 get
    // the chest and up to 2 objects.
    if (needs_key) {
      plan.objects()[cell] = code_of(Obj::key_chest);
      needs_key = false;
    } else if (left > 0) {
      plan.objects()[cell] = code_of(kind.Object);
      --left;
    }
  }
}

/// The frame of a room script: visits the cells from the bottom-right to the top-left.
template <class Visit>
void Basic_Room_Script(const Room& room, Visit visit) {
  const std::vector<Cell> cells = room.cells();
  for (const Cell cell : std::views::reverse(cells)) visit(cell);
}

void RS_Graveyard(FloorPlan& plan, const Room& room) {
  Basic_Room_Script(room, [&](Cell cell) {
    // Tombstones were set by `place_objects` and stay clear of graves and grass. Other objects can
    // give way to the grass.
    if (plan.objects()[cell] == code_of(Obj::tombstone)) return;
    if (risk(grave_odds, plan.random)) {
      plan.decorations()[cell] = Tile::grave;
    } else if (risk(graveyard_grass_odds, plan.random)) {
      plan.objects()[cell] = code_of(Obj::cave_grass);
    }
  });
}

/// A chest on a patch of fine floor, in the middle of the room or else beside the middle.
void RS_Armoury(FloorPlan& plan, const Room& room) {
  // Counted from the room's corner, as `shape` is. The corner is added only once the spot is
  // known.
  const Cell middle{room.shape.width() / 2, room.shape.height() / 2};
  const std::optional<Cell> spot =
      room.shape[middle] != 0 ? middle : room.shape.find(Region::around(middle, 1), 1);
  if (!spot) return;
  const Cell chest = room.corner + *spot;
  plan.objects()[chest] = code_of(Obj::armour_chest);
  // Only `vault` ground changes, so the room's flooring has to be laid before this runs.
  grid_replace_region(plan.ground(), Region::around(chest, 1), Tile::vault, Tile::shrine);
}

void Generate_Room_Contents(FloorPlan& plan, const Room& room, std::string_view name) {
  if (name.empty() || has_role(name, Role::player)) return;
  const std::optional<std::vector<Cell>> cells = GRC_genstack(plan, room);
  const room_type_record* kind = room_kind_of(name);
  if (!cells || kind == nullptr || plan.request.look.entity_list.empty()) return;

  place_creatures(plan, *cells, spawns_for(plan, name, *kind));
  place_objects(plan, *cells, *kind, has_role(name, Role::key));
  if (kind->Flooring) {
    for (const Cell cell : *cells) plan.ground()[cell] = *kind->Flooring;
  }
  if (kind->Script == RoomScript::graveyard) RS_Graveyard(plan, room);
  if (kind->Script == RoomScript::armoury) RS_Armoury(plan, room);
}

}  // namespace

void Generate_All_Room_Contents(FloorPlan& plan) {
  for (const auto& [id, name] : std::views::reverse(plan.Master_Room_List)) {
    // Each id in `Master_Room_List` must have its room in `Master_Grid_List`, as the result is
    // used unchecked.
    Generate_Room_Contents(plan, *find_room(plan.Master_Grid_List, id), name);
  }
}

void Destroy_Rooms(FloorPlan& plan) {
  plan.Master_Grid_List.clear();
  plan.Master_Room_List.clear();
}

}  // namespace mv
