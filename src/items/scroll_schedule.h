#pragma once

#include <string>
#include <vector>

#include "core/progress.h"
#include "items/item_map.h"
#include "runtime/random.h"

namespace mv {

template <class T>
using PerScroll = EnumArray<Scroll, T, scroll_kinds>;

inline constexpr int Number_Of_Levels = 100;  ///< the floors that the schedule is spread over

/// What a kind of scroll passes for until it has been read or identified.
struct ScrollLook {
  int palette = 0;
  std::string description{};
  bool known = false;

  friend bool operator==(const ScrollLook&, const ScrollLook&) = default;
};

/// One character's scrolls: where they lie and how they look.
struct Determinants {
  PerScroll<std::vector<int>> Determinants_Map{};  ///< the floors of each kind
  std::vector<ScrollLook> Unknown_Items_Map{};     ///< by kind; empty before a run

  bool empty() const { return Unknown_Items_Map.empty(); }
  friend bool operator==(const Determinants&, const Determinants&) = default;
};
inline Determinants& determinants() { return run_state<Determinants>(); }

/// The kinds that are due on a floor.
struct DueScrolls {
  PerScroll<bool> Det_Hits{};

  int count() const { return static_cast<int>(std::ranges::count(Det_Hits, true)); }
};
inline DueScrolls& due_scrolls() { return floor_state<DueScrolls>(); }

Determinants draw_determinants(const ItemMap& items, rt::Random& random);
/// Adds `count` different floors of a block of ten; never the block's multiple of ten.
void item_spawn_location(int count, std::vector<int>& floors, int block, rt::Random& random);
/// The scrolls' own colours and descriptions, each dealt out anew.
std::vector<ScrollLook> Generate_Unknown_Items(const ItemMap& items, rt::Random& random);

/// Gives the running game a schedule of its own, which the run seed has no say in, and stores it in
/// the character record. Does nothing if it has one.
void Generate_Determinants(rt::Map& record);
void Save_Determinants(rt::Map& record = progress().PLAYERMAP,
                       const Determinants& scrolls = determinants());
/// Takes untrusted input. False, with nothing changed, unless the record holds a sound schedule.
bool Load_Determinants(const rt::Map& record, Determinants& scrolls = determinants());

/// Writes the looks into the scroll definitions, and says which kinds are due.
DueScrolls Set_Determinants(const Determinants& scrolls, int floor_level, ItemMap& items);
/// The same for the running game, at the start of each floor.
inline void Set_Determinants() {
  due_scrolls() = Set_Determinants(determinants(), progress().floor_level, item_map());
}

/// Marks a kind as known for the rest of the run. `Save_Determinants` should follow.
void learn_scroll(Scroll kind, Determinants& scrolls = determinants(), ItemMap& items = item_map());

struct ScrollPlanting {
  std::size_t chest;  ///< its place in the floor's list of chests
  Scroll kind;
};
/// Deals the due scrolls out to a floor's chests. Count the chests opened on an earlier visit too,
/// and seed `random` for the floor: then every visit hides a scroll in the same place.
std::vector<ScrollPlanting> choose_scroll_chests(const DueScrolls& due, std::size_t chest_count,
                                                 rt::Random& random);

}  // namespace mv
