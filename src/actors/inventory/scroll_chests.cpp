/*
 * Reseeds the generator, lets it choose chests for the due scrolls and puts each scroll in its
 * chest.
 */
#include "actors/inventory/scroll_chests.h"

#include "actors/objects/chests.h"
#include "core/progress.h"
#include "items/scroll_schedule.h"

namespace mv {

void Plant_Determinants() {
  Set_Seed();
  const auto& chests = treasure_chest_list();
  for (const auto& [place, kind] : choose_scroll_chests(due_scrolls(), chests.size(), rt::rng())) {
    // A chest that is gone is skipped. The scroll replaces the whole carry, gold included.
    if (treasure_chest_basic* chest = chests[place].get()) chest->carry = {.item = kind};
  }
}

}  // namespace mv
