/*
 * Gathers what a floor looks and sounds like from its level's record, together with the creatures
 * that may live there.
 */
#include "floorgen/floor_look.h"

#include "items/levels.h"

namespace mv {

FloorLook Get_Genmap(int floor_level, const EntityMap& templates) {
  const level_record& level = level_of_floor(floor_level);
  FloorLook look{
      .default_ground = level.Ground,
      .default_walls = level.Wall,
      .default_music = level.Music,
      .graphics_controller = {.mist = level.Mist,
                              .shadow = level.Shadow,
                              .torches_lit = level.Torches_Lit,
                              .torch = level.Torch},
  };
  for (const auto& [object, creature] : templates) {
    // Creatures are later picked from this list at random, so its order bears on which ones a
    // floor gets.
    if (creature.Floor.covers(floor_level)) look.entity_list.push_back(creature);
  }
  return look;
}

}  // namespace mv
