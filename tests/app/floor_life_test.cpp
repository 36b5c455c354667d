// A floor from its loading to its end, in the whole game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actors/creatures/enemy_basic.h"
#include "actors/creatures/offscreen.h"
#include "actors/inventory/scroll_chests.h"
#include "actors/objects/chests.h"
#include "actors/player/player.h"
#include "app/floor_loader.h"
#include "app/teardown.h"
#include "core/dungeon.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "floorgen/edit_log.h"
#include "floorgen/level_queries.h"
#include "items/scroll_schedule.h"
#include "render/loading_screen.h"
#include "runtime/files.h"
#include "runtime/host/host.h"
#include "runtime/image.h"
#include "runtime/world/instances.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"
#include "support/running_game.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays whole floors, from the loading through stairs, deaths and saves to the teardown. Most
// tests note some state, let the game go through a change of floor or a death, and compare.
class FloorLife : public testing::Test, public RunningGame {
 protected:
  void continue_after_game_over() {
    // The click only counts once the game over screen is there, and the loading that it starts has
    // to be seen before it can be finished.
    run_until([] { return rt::any_of(Obj::game_over); });
    click();
    run_until([] { return flow().show_loading; });
    finish_loading();
  }
};

TEST_F(FloorLife, ClassesInheritAsTheTableSays) {
  EXPECT_THAT(rt::object_types().inheritance_mismatches(), IsEmpty());
}

TEST_F(FloorLife, LoadsOneStageAStepAndThenPlays) {
  choose();
  EXPECT_EQ(rt::host().frame_cap(), lifted_frame_cap);
  run_until([] { return loading_screen().load_progress > 0; });
  // One stage adds 4, so 25 of them make 100. The frame counts below fit that: this first stage,
  // then 23 more up to 96 with the game still paused, and a last one that lets play begin.
  EXPECT_EQ(loading_screen().load_progress, 4);
  EXPECT_EQ(loading_screen().debug_load_scripts, "Dungeon_Sculpter");
  EXPECT_EQ(loading_screen().load_color, Col::red);

  run_frames(23);
  EXPECT_TRUE(flow().show_loading && flow().Paused);
  run_frames(1);
  EXPECT_FALSE(flow().show_loading || flow().Paused);
  EXPECT_EQ(loading_screen().load_progress, 100);
  EXPECT_EQ(rt::host().frame_cap(), normal_frame_cap);

  // The same seed and the same number of due scrolls give the same plan again, so the loaded floor
  // can be held against a fresh one.
  const FloorPlan expected =
      generate_floor({.seed = progress().seed, .scrolls_due = due_scrolls().count()});
  EXPECT_EQ(dungeon().tiles[Layer::object], expected.R_grid[Layer::object]);
  EXPECT_EQ(cell_at(hero().position()), landing_of(expected.R_grid, Obj::ascend));
  EXPECT_EQ(offscreen().clockwork_rogue_mains, expected.clockwork_rogue_mains);
  EXPECT_THAT(errors().Error_Log, IsEmpty());
}

TEST_F(FloorLife, TheLevelGridBecomesTheWorld) {
  // `lair` and `grave` are neighbours on the creature layer, but the grave carries the mark of a
  // killed creature. Only the lair may end up in the list of creatures to come.
  constexpr Cell pillar{30, 22}, torch{22, 19}, pool{40, 30}, lair{42, 21}, grave{42, 22};
  constexpr Cell stairs{hall_cells.x2 + 1, hall_start.y};
  GridArray level = hall();
  level[Layer::wall][pillar] = Tile::stone;
  level[Layer::decoration][torch] = Tile::wall_torch;
  level[Layer::object][pool] = code_of(Obj::shallow_water);
  level[Layer::creature][lair] = code_of(Obj::imp);
  level[Layer::creature][grave] = killed_creature;
  start(level);

  const Dungeon& floor = dungeon();
  EXPECT_TRUE(floor.MPGrid.is_blocked(pillar) && floor.mask_grid[pillar] == 1);
  // The sanity grid marks the pillar's cell but not the one with the torch.
  EXPECT_EQ(floor.sanity_grid[pillar], 1);
  EXPECT_EQ(floor.sanity_grid[torch], 0);
  EXPECT_EQ(floor.mm_grid[pillar], Col::cyan);
  EXPECT_EQ(floor.mm_grid[pool], rt::rgb(0, 127, 255));
  // The stairs are in the wall at the hall's right end, and the map colours the cells on their two
  // sides differently: purple behind them and blue in front.
  EXPECT_EQ(floor.mm_grid[stairs + cardinal_direction[Side::right]], Col::purple);
  EXPECT_EQ(floor.mm_grid[stairs + cardinal_direction[Side::left]], Col::blue);
  EXPECT_EQ(offscreen().torch_array[torch], Tile::wall_torch);
  ASSERT_EQ(offscreen().clockwork_rogue.size(), 1u);
  EXPECT_EQ(offscreen().clockwork_rogue[0].cell, lair);
  EXPECT_EQ(rt::count_of(Obj::shallow_water), 1);

  send(rt::KeyEvent{rt::Key::w});
  // Long enough to walk from the middle of the hall to its top, where the player must stop in the
  // first row of ground.
  run_ticks(150);
  EXPECT_EQ(cell_at(hero().position()).y, hall_cells.y1) << "the walls stop the player";
}

TEST_F(FloorLife, AFloorWithoutStairsUpIsFatal) {
  GridArray level = hall();
  // Wipes the whole object layer, and with it the stairs on which the player would land.
  level[Layer::object].fill(no_object);
  EXPECT_ANY_THROW(start(level));
  EXPECT_FALSE(runtime().running());
  EXPECT_THAT(errors().Error_Log, ElementsAre("No ascend stairs created."));
}

TEST_F(FloorLife, AFloorIsTheSameOnReturnButForWhatWasDoneThere) {
  // Notes each chest's item by its place in the list. An opened chest leaves an empty place
  // instead of moving the others up, so two visits can be compared one by one.
  const auto loot = [] {
    std::vector<std::optional<ItemKey>> found;
    for (const auto chest : treasure_chest_list()) {
      found.push_back(chest ? std::optional(chest->carry.item.definition()) : std::nullopt);
    }
    return found;
  };
  start();
  while (treasure_chest_list().size() < 2) leave_by(Exit::stairs_down);
  const int floor = progress().floor_level;
  const Grid<int> walls = dungeon().mask_grid;
  auto expected_loot = loot();
  const Cell arrival = cell_at(hero().position());

  const Cell opened = treasure_chest_cells(dungeon().tiles).front();
  // Logs what opening the first chest would log. With two or more chests on the floor, the others
  // show that only this one is missing on return.
  add_savable_edit(centre_of(opened), Layer::object, no_object);
  expected_loot.front().reset();
  leave_by(Exit::stairs_down);
  // The log belongs to one floor: it is empty on the next one down and holds its single edit again
  // after the way back.
  EXPECT_THAT(memlist(), IsEmpty());
  leave_by(Exit::stairs_up);

  EXPECT_EQ(progress().floor_level, floor);
  EXPECT_EQ(dungeon().mask_grid, walls);
  EXPECT_EQ(loot(), expected_loot);
  EXPECT_EQ(memlist().size(), 1u);
  EXPECT_TRUE(explored().seen(arrival));
  // Coming up from below, the player lands at the stairs down and not where the first visit began.
  EXPECT_EQ(cell_at(hero().position()), landing_of(dungeon().tiles, Obj::decend));
}

TEST_F(FloorLife, OnlyANewDepthEarnsAPointAndNothingLiesAboveTheFirstFloor) {
  start();
  const struct {
    Exit exit;
    int floor;
    double points;
  } journey[] = {{Exit::stairs_up, 1, 0},  {Exit::stairs_down, 2, 1}, {Exit::stairs_up, 1, 1},
                 {Exit::stairs_up, 1, 1},  {Exit::stairs_down, 2, 1}, {Exit::west, 2, 1},
                 {Exit::stairs_down, 3, 2}};
  // A point comes only with a floor deeper than any before. Going from 1 to 2 earns one, going
  // back down to 2 earns nothing, the west exit stays on floor 2, and 3 brings the second point.
  // Stairs up from floor 1 lead to floor 1 again.
  for (const auto& leg : journey) {
    leave_by(leg.exit);
    EXPECT_EQ(progress().floor_level, leg.floor);
    EXPECT_EQ(progress().Saldor, leg.points);
  }
}

TEST_F(FloorLife, TheDeadAndTheMadAreNeverStored) {
  start(hall());
  const rt::Map record = progress().PLAYERMAP;
  const auto file = rt::read_file("GAMESAVE.dat");
  const Stats sound = hero().Estat;
  // Health and sanity are kept in the player's stats, and the character has a sanity and a dead
  // flag besides. Each of the four alone must stop the change of floor before it stores anything.
  const std::function<void()> fates[] = {
      [] { hero().Estat[Stat::health] = 0; }, [] { hero().Estat[Stat::sanity] = -1; },
      [] { character().player_dead = true; }, [] { character().sanity = -1; }};
  for (const auto& befall : fates) {
    befall();
    floor_changer().Transition_Player(Exit::stairs_down);
    ASSERT_EQ(progress().floor_level, 1);
    // Everything is restored after each round, so that the next one tests its own cause and not
    // the last one's.
    hero().Estat = sound;
    character().player_dead = false;
    character().sanity = Character::full_sanity;
  }
  EXPECT_EQ(progress().PLAYERMAP, record);
  EXPECT_EQ(rt::read_file("GAMESAVE.dat"), file);
}

TEST_F(FloorLife, AfterADeathTheFloorStartsOverWithItsMusicAndASoundMind) {
  start();
  leave_by(Exit::stairs_down);
  // An edit made before the death, which must be gone when the floor starts over.
  add_savable_edit({}, Layer::overlay, 1);
  // Sanity below zero kills within the 60 ticks. Time slows almost to a stop and the music ends.
  character().sanity = -1;
  run_ticks(60);
  EXPECT_TRUE(character().player_dead);
  EXPECT_LT(timing().scale, 2);
  EXPECT_FALSE(rt::audio().is_playing(floor_look().default_music));

  continue_after_game_over();
  run_ticks(10);
  EXPECT_FALSE(character().player_dead);
  EXPECT_EQ(progress().floor_level, 2);
  // A mind that was lost comes back whole. Keeping the -1 would kill the player again at once.
  EXPECT_EQ(character().sanity, Character::full_sanity);
  EXPECT_EQ(timing().scale, ticks_per_second);
  EXPECT_THAT(memlist(), IsEmpty());
  EXPECT_TRUE(rt::audio().is_playing(floor_look().default_music));
}

TEST_F(FloorLife, EveryFloorStartsWithThePlayerHoldingFire) {
  start();
  character().holding_fire = false;
  leave_by(Exit::stairs_down);
  EXPECT_TRUE(character().holding_fire);
}

TEST_F(FloorLife, ADeathOfWoundsLeavesTheMindAsItWas) {
  constexpr double shaken = 40;
  start();
  // Shaken but above zero, so the death comes from the lack of health alone. The 40 has to outlast
  // the restart, unlike a mind that was lost.
  character().sanity = shaken;
  hero().Estat[Stat::health] = 0;
  run_ticks(60);
  ASSERT_TRUE(character().player_dead);

  continue_after_game_over();
  run_ticks(10);
  EXPECT_FALSE(character().player_dead);
  EXPECT_EQ(character().sanity, shaken);
}

TEST_F(FloorLife, TheTeardownHasNoEffectOnPlay) {
  start(hall());
  constexpr rt::ObjectId staying[] = {Obj::controller, Obj::player, Obj::back_controller,
                                      Obj::overlay_controller};
  for (const rt::ObjectInfo& type : object_table()) {
    const bool owns_a_floor = object_is_related(type.id, Obj::controller_basic);
    // Types that own a floor are left out, and so are those that the hall already has, as a second
    // one would spoil the count at the end.
    if (owns_a_floor || type.id == Obj::CLEAN_controller) continue;
    if (std::ranges::find(staying, type.id) != std::end(staying)) continue;
    rt::Instance& made = rt::spawn(type.id, hero().position() + Vec2{32, 0});
    // Foes that give points make the test stricter: a teardown that killed them in the usual way
    // would raise the experience.
    if (auto* foe = rt::as<enemy_basic>(&made)) foe->nopoints = false;
    // Puts about half of them to rest, by the parity of their code, as the teardown has to reach
    // resting instances too. Some types remove themselves on being made, hence the check.
    if (!made.is_gone() && code_of(type.id) % 2 == 0) rt::world().deactivate(made);
  }
  rt::audio().stop_all();
  // Noted after the spawning, so that only what the teardown itself changes can show up.
  const double health = hero().GS(Stat::health);
  const double experience = character().EXP;
  const EditLog edits = memlist();

  Clean_Memory();
  std::vector<rt::ObjectId> left;
  for (const rt::Instance* instance : rt::world().all_instances()) {
    left.push_back(instance->object_index());
  }
  // Order does not matter, but the number does: exactly one of each staying type may be left.
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(staying));
  EXPECT_EQ(hero().GS(Stat::health), health);
  EXPECT_EQ(character().EXP, experience);
  EXPECT_EQ(memlist(), edits);
}

TEST_F(FloorLife, EscapeEndsTheGameWithoutASave) {
  start(hall());
  const auto file = rt::read_file("GAMESAVE.dat");
  // Makes the running game differ from its last save, so that writing one now could show in the
  // file.
  character().EXP = 3;
  send(rt::KeyEvent{rt::Key::escape});
  EXPECT_FALSE(runtime().running());
  EXPECT_EQ(rt::read_file("GAMESAVE.dat"), file);
}

TEST(SlotPicture, ShowsTheFloorOnceItHasLoaded) {
  rt::RuntimeOptions options = rt::test::baked_options();
  options.video = rt::VideoBackend::offscreen;
  options.window = {350, 210};
  RunningGame game(options);
  game.start();
  // The picture is not there as soon as play starts. It is taken a little later, which the flag
  // tells.
  EXPECT_FALSE(rt::file_exists("sav_1.png"));
  game.run_until([] { return flow().meta_pic_saved; });

  const std::optional<rt::Image> picture = rt::load_png("sav_1.png");
  ASSERT_TRUE(picture);
  int lit = 0;
  // Counts the pixels in a square around the middle of the picture's upper left part that are
  // brighter than near black. A picture taken before the floor was drawn would have too few.
  for (const Cell cell : Region::around({32, 32}, 10)) {
    lit += (*picture)(cell.x, cell.y).green > 24;
  }
  EXPECT_GT(lit, 100);
}

TEST_F(FloorLife, ASlotPictureThatCannotBeWrittenStillFreesTheCamera) {
  // Makes a directory with the picture's own name, and one inside it, so that the file cannot be
  // written in its place.
  std::filesystem::create_directories(rt::storage_path("sav_1.png/taken"));
  start(hall());
  run_ticks(7);
  const Vec2 before = rt::world().view().position;
  hero().move_by({64, 0});
  run_ticks(2);
  // The camera must have gone more than half of the player's 64 pixels within two ticks. If the
  // failed writing had left it held for the picture, it would not move at all.
  EXPECT_GT(rt::world().view().position.x, before.x + 32);
}

}  // namespace
}  // namespace mv
