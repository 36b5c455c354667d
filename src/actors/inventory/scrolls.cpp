/*
 * Carries out the effect of a scroll that is read, with cast_scroll as the one way in. Some
 * effects happen at once, on the reader, the floor or the creatures out of view. Others only set
 * the pending augment in handling() and ask for an item, so their work is done after the read,
 * once an item is chosen.
 */
#include "actors/inventory/scrolls.h"

#include "actors/creatures/offscreen.h"
#include "actors/creatures/shadow_copy.h"
#include "actors/objects/stairs.h"
#include "core/camera.h"
#include "core/chance.h"
#include "core/dungeon.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "items/moves.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

// The three scrolls that ask for an item share the one item_augment field, so reading another of
// them before an item is chosen replaces the first one's effect.
void Scroll_Of_Remove_Charm(entity& /*reader*/) {
  handling().item_augment = Augment::remove_curse;
  pop_message("Choose an item to remove it's curses and enchantments.", Col::cyan);
}

void Scroll_Of_Enchantment(entity& /*reader*/) {
  handling().item_augment = Augment::enchant;
  pop_message("Choose an item to enchant.", Col::cyan);
}

void Scroll_Of_Identify(entity& /*reader*/) {
  handling().item_augment = Augment::identify;
  pop_message("Choose an item to identify.", Col::purple);
}

void Scroll_Of_Sacred_Knowledge(entity& /*reader*/) {
  character().sanity = Character::full_sanity;
  pop_message("Sanity restored!", Col::green);
}

/// Small fading likenesses of the reader fly from a new copy.
void shed_likenesses(const entity& reader, const shadow_copy& copy) {
  constexpr Rect chest{-2, -5, 2, -3};
  const Fx likeness = creature_particle(reader.object_index());
  // At full scale: at the quarter scale that a creature's sheet is drawn at, they would be specks.
  PT_set(likeness, {.sprite = {.id = copy.sprite_index, .random_frame = true},
                    .alpha = {1, 0},
                    .size = {0.075, 0.125},
                    .speed = {0.75, 1.25, -0.0025},
                    .direction = {.min = 0, .max = 360, .wiggle = 10},
                    .orientation = {.min = -90, .wiggle = 15},
                    .life = {40, 60}});
  Pburst(psys_above, chest.moved(copy.position()), likeness, rt::rng().whole(3, 5));
}

void Scroll_Of_Shadow_Copy(entity& reader) {
  constexpr int most_copies = 3;
  constexpr double distance = 9;
  // Each copy stands 9 pixels from the reader in a random direction, and mimic gets the same
  // offset. The likenesses take the copy's sprite and position, so they are shed last.
  for (int left = rt::rng().whole(1, most_copies); left > 0; --left) {
    const Vec2 offset = unit_vector(rrandom(360)) * distance;
    auto& copy = rt::spawn<shadow_copy>(reader.position() + offset);
    copy.mimic(reader, offset);
    shed_likenesses(reader, copy);
  }
}

/// The centre of a random free cell from which there is a way to the stairs up.
std::optional<Vec2> find_refuge() {
  const Cell stairs = cell_at({stairs_up().ascend_x, stairs_up().ascend_y});
  const rt::PathGrid& ways = dungeon().MPGrid;
  std::vector<Cell> cells;
  for (const Cell cell : whole_floor) {
    if (ways.is_free(cell)) cells.push_back(cell);
  }
  // After the shuffle the first cell with a way to the stairs is a fair random pick, and the
  // search for ways can stop there instead of testing every free cell.
  rt::rng().shuffle(cells);
  for (const Cell cell : cells) {
    if (ways.find_cells(cell, stairs)) return centre_of(cell);
  }
  return std::nullopt;
}

void Scroll_Of_Escape(entity& reader) {
  const std::optional<Vec2> refuge = find_refuge();
  // With no refuge the reader stays put and no wisps appear.
  if (!refuge) return;
  reader.move_to(*refuge);
  Pburst(psys_above, *refuge, Fx::escape_wisp, rt::rng().whole(5, 7));
  // The view follows only the player, and only after the move, since it centres on the new place.
  if (reader.is_player()) view_center();
}

void Scroll_Of_Purge_Darkness(entity& /*reader*/) {
  const Grid<int>& walls = dungeon().tiles[Layer::wall];
  // True when the cell or a neighbour has no wall tile. Walls that line open ground are thus
  // revealed, while solid rock further in stays dark.
  const auto touches_floor = [&walls](Cell cell) {
    for (const Cell near : Region::around(cell, 1)) {
      if (walls[near] == Tile::none) return true;
    }
    return false;
  };
  // The outermost ring is left out so that the look at the neighbours stays inside the grid.
  for (const Cell cell : whole_floor.grown(-1)) {
    if (touches_floor(cell)) explored().reveal(cell);
  }
  explored().minimap_refresh = true;
  pop_message("The darkness has been cleared and secrets revealed.", Col::cyan);
}

void Scroll_Of_Attention(entity& reader) {
  constexpr double priority = 100;
  summon_offscreen_creatures(reader.position());
  // The message is chosen after the summoning, by whether the clockwork_rogue list is empty at
  // that point.
  pop_message(offscreen().clockwork_rogue.empty()
                  ? "The sound echoes but the dungeon is silent..."
                  : "The piercing sound echoes through the dungeon...",
              Col::orange);
  Saudio_play_sound(Snd::scroll_attention_snd, priority);
}

}  // namespace

void cast_scroll(Scroll kind, entity& reader) {
  // There is no default case: a kind without a case of its own would do nothing.
  switch (kind) {
    case Scroll::remove_charm: return Scroll_Of_Remove_Charm(reader);
    case Scroll::shadow_copy: return Scroll_Of_Shadow_Copy(reader);
    case Scroll::enchantment: return Scroll_Of_Enchantment(reader);
    case Scroll::escape: return Scroll_Of_Escape(reader);
    case Scroll::purge_darkness: return Scroll_Of_Purge_Darkness(reader);
    case Scroll::identify: return Scroll_Of_Identify(reader);
    case Scroll::attention: return Scroll_Of_Attention(reader);
    case Scroll::sacred_knowledge: return Scroll_Of_Sacred_Knowledge(reader);
  }
}

}  // namespace mv
