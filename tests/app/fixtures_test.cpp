// Hidden rooms and the furniture of hand-made rooms, in the whole game.

#include "actors/objects/fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actors/objects/room_cover.h"
#include "actors/player/player.h"
#include "altgen/features/room_templates.h"
#include "core/camera.h"
#include "core/dungeon.h"
#include "effects/scene.h"
#include "runtime/world/instances.h"
#include "support/running_game.h"

namespace mv {
namespace {

class Fixtures : public testing::Test, public RunningGame {
 protected:
  // Both corners belong to the region, so the closet is four by four cells.
  static constexpr Region closet{27, 24, 30, 27};

  /// A hall with a walled closet in it: two gaps in its top, one in its left and one in its bottom.
  void start_with_closet(rt::ObjectId cover) {
    GridArray level = hall();
    // Filling the grown region first and then emptying the inner one leaves a ring of wall one
    // cell thick, from {26, 23} to {31, 28}.
    level[Layer::wall].fill(closet.grown(1), Tile::stone);
    level[Layer::wall].fill(closet, Tile::none);
    for (const Cell gap : {Cell{28, 23}, {30, 23}, {26, 25}, {29, 28}}) {
      level[Layer::wall][gap] = Tile::none;
    }
    level[Layer::object][{closet.x1, closet.y1}] = code_of(cover);
    start(level);
    run_frames(5);
  }

  void stand_on(Cell cell) {
    // Sets the player down directly, past any walls, and then gives the covers time to fade all
    // the way.
    hero().move_to(centre_of(cell));
    run_frames(120);
  }

  static std::vector<Cell> barricades() {
    std::vector<Cell> cells;
    for (const rt::Instance& planks : rt::instances_of(Obj::barricade)) {
      cells.push_back(cell_at(planks.position()));
    }
    return cells;
  }
};

TEST_F(Fixtures, AHiddenRoomIsBarricadedAndTakesTheCameraWhileEntered) {
  start_with_closet(Obj::hidden_room_controller);
  const RoomCover& cover = *rt::first_of<hidden_room_controller>();
  EXPECT_EQ(cover.box(), Rect::at(corner_of({27, 24}), corner_of({4, 4})));
  // The top has two gaps but only the first is barricaded: one for each side that has a gap. The
  // right side has none.
  EXPECT_THAT(barricades(), testing::ElementsAre(Cell{28, 23}, Cell{29, 28}, Cell{26, 25}));

  stand_on({28, 25});
  EXPECT_TRUE(camera().view_target == cover);
  EXPECT_NEAR(cover.inalpha, 0, 0.01);
  EXPECT_NEAR(cover.outalpha, 1, 0.01);

  stand_on(hall_start);
  EXPECT_TRUE(camera().follows_player());
  EXPECT_NEAR(cover.inalpha, 1, 0.05);
  EXPECT_NEAR(cover.outalpha, 0, 0.01);

  // The player is outside by now. A cover that handed the camera back whenever nobody was in its
  // room would take it from this new target.
  camera().view_target = rt::first_of(Obj::ascend);
  run_frames(1);
  EXPECT_FALSE(camera().follows_player()) << "it gives back only a camera that it holds";
}

TEST_F(Fixtures, TheSealedRoomOfTheTemplateIsEnteredByDissolvingItsWall) {
  const FloorLook look{.default_ground = hall()[Layer::ground][hall_start],
                       .default_walls = Tile::stone};
  // The template gets the hall's own ground and walls, so that its room fits into the level around
  // it.
  const GridArray room = Hidden_Room({Side::left, look, rt::rng()});
  GridArray level = hall();
  for (const auto layer : {Layer::ground, Layer::wall, Layer::object}) {
    for (const Cell cell : room[layer].bounds()) {
      // The template's cells count from its own corner and are moved to that of the closet's ring,
      // {26, 23}.
      level[layer][closet.grown(1).corner() + cell] = room[layer][cell];
    }
  }
  start(level);
  const RoomCover& cover = *rt::first_of<hidden_room_controller>();
  // The key stays down to the end of the test. At first the sealed wall stops the player, and
  // later the same walk leads in through the hole.
  send(rt::KeyEvent{rt::Key::d, true});
  run_ticks(90);
  EXPECT_FALSE(cover.box().contains(hero().position()));

  hero().move_to(centre_of(hall_start - Cell{2, 0}));
  // The bolt starts two cells ahead of the player and flies right, so it reaches the wall first.
  rt::spawn(Obj::dissolve_bolt, centre_of(hall_start)).direction = 0;
  run_ticks(90);
  EXPECT_TRUE(camera().view_target == cover);
}

TEST_F(Fixtures, AGuildRoomOnlyFades) {
  start_with_closet(Obj::guild_room_controller);
  stand_on({28, 25});
  EXPECT_NEAR(rt::first_of<guild_room_controller>()->inalpha, 0, 0.01);
  // Unlike the hidden room, this one leaves the camera with the player and its gaps open.
  EXPECT_TRUE(camera().follows_player());
  EXPECT_THAT(barricades(), testing::IsEmpty());
}

TEST_F(Fixtures, TheBookClosesFullyBeforeItOpensAgain) {
  constexpr Cell lectern{hall_start.x + 3, hall_start.y};
  GridArray level = hall();
  level[Layer::creature][lectern] = code_of(Obj::Tutorial_Book);
  start(level);
  run_until(rt::any_of<Tutorial_Book>);
  const Tutorial_Book& book = *rt::first_of<Tutorial_Book>();
  EXPECT_FALSE(hud().show_book);

  stand_on(lectern);
  EXPECT_TRUE(hud().show_book);
  EXPECT_EQ(hud().page[1], Tutorial_Book::page[1]);

  hero().move_to(centre_of(hall_start));
  // A single frame away is enough to start the closing. Although the player is back at once, the
  // book has to reach its closed stage before it shows again.
  run_frames(1);
  EXPECT_FALSE(hud().show_book);
  hero().move_to(centre_of(lectern));
  run_until([&] { return book.stage == Tutorial_Book::Stage::closed; });
  EXPECT_FALSE(hud().show_book);
  run_until([] { return hud().show_book; });
}

TEST_F(Fixtures, ARemovedWallTakesItsOwnCandlesAndOpensItsCell) {
  start(hall());
  // In the column of wall just left of the hall. The second candles hang one cell further down and
  // must survive.
  constexpr Cell cell{hall_cells.x1 - 1, hall_start.y + 2};
  const Handle<> on_it = rt::spawn(Obj::candles, corner_of(cell));
  const Handle<> next_door = rt::spawn(Obj::candles, corner_of(cell + Cell{0, 1}));
  rt::spawn<wall>(corner_of(cell)).destroy();
  EXPECT_FALSE(on_it);
  EXPECT_TRUE(next_door);
  EXPECT_EQ(dungeon().mask_grid[cell], 0);
}

}  // namespace
}  // namespace mv
