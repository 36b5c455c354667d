/*
 * Decides what each room is for, in three passes that build on each other. Mark_Rooms hands out
 * keys, locks and treasures and copies the rooms into a shuffled list of records; Determine_Rooms
 * replaces most role names there with drawn kinds; Lock_Doors reads the final names, so it must
 * come last and needs the doors already placed. Drawn kinds are written to the records alone,
 * while the rooms themselves keep their role names.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "core/chance.h"
#include "core/containers.h"
#include "core/text/strings.h"
#include "floorgen/level_queries.h"
#include "floorgen/stages.h"
#include "items/levels.h"

namespace mv {
namespace {

constexpr std::size_t tickets_in_draw = 100;

/// A lock must never stand between the stairs.
bool can_be_locked(const Room& room) { return room.is(Role::main) && !room.is(Role::essential); }

/// Room kinds, each as often as it has tickets.
struct KindTickets {
  std::vector<std::string_view> plain;
  std::vector<std::string_view> main;
  std::vector<std::string_view> locked;
};

KindTickets generate_roomlist(std::span<const RoomListEntry> room_list) {
  KindTickets tickets;
  for (const auto& [kind, count] : std::views::reverse(room_list)) {
    // Locked is tested first, so that a kind with both roles stays out of the draw for unlocked
    // main rooms.
    auto& list = has_role(kind, Role::locked) ? tickets.locked
                 : has_role(kind, Role::main) ? tickets.main
                                              : tickets.plain;
    list_multiple(list, kind, count);
  }
  // Plain kinds with 30 tickets in all leave 70 empty names, so 7 draws in 10 give no kind. Past
  // 100 tickets, those added last are cut off. The locked list is not padded.
  tickets.plain.resize(tickets_in_draw, "");
  tickets.main.resize(tickets_in_draw, Role::main);
  // On a level without locked kinds, a locked room is an ordinary main room behind locked doors.
  if (tickets.locked.empty()) tickets.locked.push_back("Main Locked");
  return tickets;
}

}  // namespace

void Mark_Rooms(FloorPlan& plan) {
  const int wanted = pick({0, 0, 1, 1, 2, 3}, plan.random);
  const auto mains = static_cast<int>(std::ranges::count_if(plan.Master_Grid_List, can_be_locked));
  // Three locks wanted with two rooms that can be locked gives two locks and two keys.
  int locks = std::min(wanted, mains);
  int keys = locks;
  int treasures = plan.request.scrolls_due;
  plan.debug_output.push_back(fmt::format("Key Count: {} Main Count: {}", keys, mains));

  for (Room& room : std::views::reverse(plan.Master_Grid_List)) {
    if (keys > 0 && room.name == Role::essential) {
      room.name = fmt::format("{} {}", Role::key, room.name);
      --keys;
    } else if (locks > 0 && can_be_locked(room)) {
      room.name = Role::locked;
      --locks;
    }
    RoomRecord record{.id = room.id, .name = room.name};
    if (treasures > 0 && room.is_plain()) {
      // Only the record becomes a treasure room; the room keeps its own name.
      record.name = Role::treasure;
      --treasures;
    }
    plan.Master_Room_List.push_back(std::move(record));
  }
  plan.random.shuffle(plan.Master_Room_List);
}

void Determine_Rooms(FloorPlan& plan) {
  const KindTickets tickets = generate_roomlist(level_of_floor(plan.request.floor_level).Room_List);
  for (auto& [id, name] : std::views::reverse(plan.Master_Room_List)) {
    // These rooms keep their names and use up no draw.
    if (string_exists_multi(name, {Role::essential, Role::treasure, Role::player})) continue;
    name = plan.random.element(name == Role::locked         ? tickets.locked
                               : has_role(name, Role::main) ? tickets.main
                                                            : tickets.plain);
  }
}

void Lock_Doors(FloorPlan& plan) {
  for (const auto& [id, name] : plan.Master_Room_List) {
    if (name.empty()) continue;
    // The record's room must still be in the table, since find_room gives null for an unknown id.
    Room& room = *find_room(plan.Master_Grid_List, id);
    // The loop runs over a list of its own, so the room can give up cells meanwhile. In a named
    // room, doors that stay unlocked are given up too.
    for (const Cell cell : room.cells()) {
      if (!is_door(plan.objects()[cell])) continue;
      if (has_role(name, Role::locked)) plan.objects()[cell] = code_of(Obj::locked_door);
      room.give_up(cell);
    }
  }
}

}  // namespace mv
