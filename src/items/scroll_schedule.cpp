/*
 * Decides on which floors each kind of scroll turns up and what unread scrolls look like, and
 * keeps both through saves. A schedule is drawn or loaded into `Determinants`; at each floor its
 * looks are written into the item definitions and the due kinds are worked out, which are then
 * dealt to chests. The position of a look in its list is the number of its scroll kind, and
 * drawing, storing and applying all rely on that.
 */
#include "items/scroll_schedule.h"

#include <fmt/core.h>

#include <numeric>

#include "core/chance.h"
#include "core/containers.h"
#include "core/text/packing.h"
#include "items/stored_record.h"
#include "runtime/data/text_form.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr int floors_per_block = 10;

// The stored form.
constexpr std::string_view schedule_key = "Determinants Save";
constexpr std::string_view looks_key = "UnknownItems";
// Raising the number of kinds past this would leave no padding rows. Loading reads just the rows
// that belong to kinds.
constexpr int schedule_rows = 11;  // three more than there are kinds
constexpr std::string_view floors_end = "meh";
enum class Band { palette, description, known };

// Gives each band a run of `scroll_kinds` consecutive keys. With 8 kinds, kind 2 in the `known`
// band is `first_scroll` + 2 * 8 + 2 = `first_scroll` + 18. Reordering the bands or changing the
// number of kinds would move the keys of stored records.
constexpr int look_key(Band band, int kind) {
  return ItemKey::first_scroll + static_cast<int>(band) * scroll_kinds + kind;
}

// No list goes above 3, well within the nine floors that `item_spawn_location` can supply for a
// block. Sacred knowledge gets exactly one scroll in each block, without a draw.
int scrolls_in_a_block(Scroll kind, rt::Random& random) {
  switch (kind) {
    case Scroll::remove_charm: return pick({1, 1, 1, 2}, random);
    case Scroll::shadow_copy: return pick({0, 1, 1}, random);
    case Scroll::enchantment: return pick({0, 1, 2}, random);
    case Scroll::escape: return pick({0, 1, 2, 3}, random);
    case Scroll::purge_darkness: return pick({0, 0, 1, 2, 3}, random);
    case Scroll::identify: return pick({1, 1, 1, 2, 3}, random);
    case Scroll::attention: return pick({0, 1}, random);
    case Scroll::sacred_knowledge: break;
  }
  return 1;
}

// The commas on both sides keep a search for floor 1 from matching inside floor 11. Floors 3 and
// 12 are written as ",3,,12,meh".
std::string floor_mark(int floor_level) { return fmt::format(",{},", floor_level); }

std::string floors_to_text(const std::vector<int>& floors) {
  std::string text;
  for (const int floor_level : floors) text += floor_mark(floor_level);
  return text.append(floors_end);
}

// Tries each floor number in turn, so the result is ascending and free of duplicates whatever the
// order in the text. Stopping at 99 loses nothing, since floor 100 is never drawn.
std::vector<int> floors_from_text(std::string_view text) {
  std::vector<int> floors;
  for (int floor_level = 1; floor_level < Number_Of_Levels; ++floor_level) {
    if (text.find(floor_mark(floor_level)) != text.npos) floors.push_back(floor_level);
  }
  return floors;
}

// The text of a map is plain ASCII even when it holds packed text, so it can be packed in turn. A
// schedule and its looks come to a few kilobytes, and under a megabyte with the longest
// descriptions that a stored look may have: far below what packing refuses.
std::string pack(const rt::Map& map) { return string_compress(rt::to_text(map)).value(); }

/// Empty when the value is no packed map.
rt::Map unpack(const rt::Value& packed) {
  // Failure at either step ends in an empty map. Callers notice it by the entries that are
  // missing.
  const std::string text = string_decompress(packed.text_or("")).value_or("");
  return rt::map_from_text(text).value_or(rt::Map{});
}

std::optional<ScrollLook> read_look(const rt::Map& looks, int kind) {
  // The fallback of -1 makes a missing or non-numeric palette fail the range test below. That test
  // also has to come before the cast to int, which is undefined for values out of range.
  const double palette = rt::lookup(looks, look_key(Band::palette, kind)).number_or(-1);
  const rt::Value& description = rt::lookup(looks, look_key(Band::description, kind));
  const rt::Value& known = rt::lookup(looks, look_key(Band::known, kind));
  const bool sound = palette >= 0 && palette < scroll_kinds && description.is_text() &&
                     description.text().size() <= longest_item_text && known.is_number();
  if (!sound) return std::nullopt;
  return ScrollLook{static_cast<int>(palette), description.text(), rt::is_true(known.number())};
}

}  // namespace

Determinants draw_determinants(const ItemMap& items, rt::Random& random) {
  Determinants drawn;
  // Runs from block 9 down to 0, and through the kinds from last to first. The order of the draws
  // decides what a given seed produces, so changing either loop changes the schedule.
  for (int block = Number_Of_Levels / floors_per_block - 1; block >= 0; --block) {
    for (int index = scroll_kinds - 1; index >= 0; --index) {
      const auto kind = static_cast<Scroll>(index);
      const int count = scrolls_in_a_block(kind, random);
      item_spawn_location(count, drawn.Determinants_Map[kind], block, random);
    }
  }
  // Blocks are added from the top down and shuffled within. Sorting gives the ascending order that
  // `floors_from_text` also yields, so floors compare equal after a save and a load.
  for (std::vector<int>& floors : drawn.Determinants_Map) std::ranges::sort(floors);
  drawn.Unknown_Items_Map = Generate_Unknown_Items(items, random);
  return drawn;
}

// Block 2 offers floors 21 to 29; after the shuffle the first `count` are taken, which rules out
// repeats. `count` must lie between 0 and 9, or the copy would run outside the array. Different
// kinds may still share a floor.
void item_spawn_location(int count, std::vector<int>& floors, int block, rt::Random& random) {
  std::array<int, floors_per_block - 1> candidates{};
  std::iota(candidates.begin(), candidates.end(), block * floors_per_block + 1);
  random.shuffle(candidates);
  floors.insert(floors.end(), candidates.begin(), candidates.begin() + count);
}

std::vector<ScrollLook> Generate_Unknown_Items(const ItemMap& items, rt::Random& random) {
  std::vector<int> palettes;
  std::vector<std::string> descriptions;
  for (const auto& [key, record] : items) {
    if (!key.is_scroll()) continue;
    palettes.push_back(record.palette);
    descriptions.push_back(record.unknown_tooltip);
  }
  // Two separate shuffles, so a colour can end up with the description of another scroll while
  // each is still used once.
  random.shuffle(palettes);
  random.shuffle(descriptions);

  std::vector<ScrollLook> looks;
  for (std::size_t kind = 0; kind < palettes.size(); ++kind) {
    looks.push_back({.palette = palettes[kind], .description = descriptions[kind]});
  }
  return looks;
}

void Generate_Determinants(rt::Map& record) {
  if (!determinants().empty()) return;
  // This reseeds the game's shared generator, which carries on from the fresh seed afterwards.
  // Code that depends on the run seed has to seed it again.
  rt::rng().reseed(rt::host().fresh_seed());
  determinants() = draw_determinants(item_map(), rt::rng());
  Save_Determinants(record);
}

void Save_Determinants(rt::Map& record, const Determinants& scrolls) {
  rt::Map looks;
  for (int kind = 0; const ScrollLook& look : scrolls.Unknown_Items_Map) {
    looks[look_key(Band::palette, kind)] = look.palette;
    looks[look_key(Band::description, kind)] = look.description;
    looks[look_key(Band::known, kind)] = look.known;
    ++kind;
  }

  // The looks are packed by themselves and stored as one text entry within the schedule, which is
  // then packed as a whole. Loading unpacks in the reverse order.
  rt::Map schedule = {{looks_key, pack(looks)}};
  int row = 0;
  for (const auto& floors : scrolls.Determinants_Map) schedule[row++] = floors_to_text(floors);
  while (row < schedule_rows) schedule[row++] = floors_end;
  record[schedule_key] = pack(schedule);
}

bool Load_Determinants(const rt::Map& record, Determinants& scrolls) {
  const rt::Map schedule = unpack(rt::lookup(record, schedule_key));
  const rt::Map looks = unpack(rt::lookup(schedule, looks_key));

  // Everything is read into a local copy first, so a failure at a later kind leaves the caller's
  // schedule as it was.
  Determinants loaded;
  for (int kind = 0; kind < scroll_kinds; ++kind) {
    const rt::Value& floors = rt::lookup(schedule, kind);
    const std::optional<ScrollLook> look = read_look(looks, kind);
    // A row of text without floor marks is accepted as an empty list, which a kind can really have
    // when its draws all come out 0.
    if (!floors.is_text() || !look) return false;
    loaded.Determinants_Map[static_cast<Scroll>(kind)] = floors_from_text(floors.text());
    loaded.Unknown_Items_Map.push_back(*look);
  }
  scrolls = std::move(loaded);
  return true;
}

DueScrolls Set_Determinants(const Determinants& scrolls, int floor_level, ItemMap& items) {
  DueScrolls due;
  for (int index = 0; const ScrollLook& look : scrolls.Unknown_Items_Map) {
    const auto kind = static_cast<Scroll>(index++);
    set_item_info(kind, &item_record::palette, look.palette, items);
    set_item_info(kind, &item_record::unknown_tooltip, look.description, items);
    // Overwrites the definition's flag from the look, so knowledge recorded in the definition
    // alone would be lost at the next floor.
    set_item_info(kind, &item_record::known, look.known, items);
    due.Det_Hits[kind] = contains(scrolls.Determinants_Map[kind], floor_level);
  }
  return due;
}

void learn_scroll(Scroll kind, Determinants& scrolls, ItemMap& items) {
  set_item_info(kind, &item_record::known, true, items);
  // Updates the copy that is saved and reapplied on later floors. Before a schedule exists the
  // list is empty and `at` would throw, hence the check.
  if (!scrolls.empty()) scrolls.Unknown_Items_Map.at(static_cast<std::size_t>(kind)).known = true;
}

// The chests are shuffled once, before looking at what is due, and taken in that order, so no
// chest gets two scrolls. When chests run out, the lowest-numbered kinds go without: with 2 chests
// and kinds 1, 4 and 6 due, 6 and 4 are planted.
std::vector<ScrollPlanting> choose_scroll_chests(const DueScrolls& due, std::size_t chest_count,
                                                 rt::Random& random) {
  std::vector<std::size_t> chests(chest_count);
  std::iota(chests.begin(), chests.end(), 0);
  random.shuffle(chests);

  std::vector<ScrollPlanting> plantings;
  for (int index = scroll_kinds - 1; index >= 0 && plantings.size() < chest_count; --index) {
    const auto kind = static_cast<Scroll>(index);
    // The number of plantings so far is also the index of the next unused chest.
    if (due.Det_Hits[kind]) plantings.push_back({.chest = chests[plantings.size()], .kind = kind});
  }
  return plantings;
}

}  // namespace mv
