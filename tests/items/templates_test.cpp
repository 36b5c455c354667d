/*
 * Checks that fire spares certain creatures, that an added template stays as first given, and how
 * a room's name picks its kind.
 */
#include "items/templates.h"

#include <gtest/gtest.h>

#include "core/objects.h"
#include "items/room_kinds.h"

namespace mv {
namespace {

TEST(Templates, DemonsAndTheFireproofDoNotBurn) {
  const EntityMap templates = SSDefine_Entity_Map();
  EXPECT_EQ(templates.size(), 21u);
  EXPECT_EQ(templates.at(Obj::imp).stats()[Stat::flammable], 0);
  EXPECT_EQ(templates.at(Obj::lava_slime).stats()[Stat::flammable], 0);
  EXPECT_EQ(templates.at(Obj::orc).stats()[Stat::flammable], 1);
}

TEST(Templates, CanBeLentButNeverReplaced) {
  Game game;
  EXPECT_EQ(find_template(Entity_Map(), Obj::Tobbin), nullptr);
  add_entity(Entity_Map(), {.object = Obj::Tobbin, .armour = 3});
  // The entry already there is returned, so armour stays 3 and the 7 is ignored.
  EXPECT_EQ(add_entity(Entity_Map(), {.object = Obj::Tobbin, .armour = 7}).armour, 3);
}

TEST(RoomKinds, TheHighestPriorityInANameWins) {
  // Main comes first in both names, so position does not decide.
  EXPECT_EQ(room_kind_of("Main RoomEssential")->name, "Essential");
  EXPECT_EQ(room_kind_of("Main Treasure")->name, "Treasure");
  EXPECT_EQ(room_kind_of("Pantry"), nullptr);
}

}  // namespace
}  // namespace mv
