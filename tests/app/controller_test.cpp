// What the floor's controller does from step to step, and the developers' aids.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actors/inventory/bag.h"
#include "actors/inventory/layout.h"
#include "actors/player/player.h"
#include "app/debug/console.h"
#include "app/debug/debug_objects.h"
#include "app/debug/particle_tester.h"
#include "app/debug/pictures.h"
#include "core/camera.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/gui_layout.h"
#include "core/sound.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "items/item_dump.h"
#include "render/minimap.h"
#include "render/palette.h"
#include "render/surfaces.h"
#include "runtime/files.h"
#include "runtime/image.h"
#include "runtime/input/input.h"
#include "runtime/particles/particles.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"
#include "support/running_game.h"

namespace mv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Each test that uses this fixture begins with the hall already started. The tests below that need
// options of their own build a RunningGame themselves, since it takes its options when it is made.
class Controller : public testing::Test, public RunningGame {
 protected:
  Controller() { start(hall()); }
};

TEST_F(Controller, WhatLiesOutOfViewRestsUntilThePlayerComesNear) {
  const Vec2 far = centre_of({hall_cells.x2, hall_cells.y2});
  // A handle tests false while its instance rests as well as after it is gone. The barrel's handle
  // turns true again below without a second spawn, so it was only put to rest. The light at the
  // same spot stays awake, as do the walls' instance and the overlay controller.
  const Handle<> prop = rt::spawn(Obj::barrel, far);
  const Handle<> light = rt::spawn(Obj::invisible_light, far);
  run_ticks(16);
  EXPECT_FALSE(prop);
  EXPECT_TRUE(light && dungeon().True_Wall_Id && rt::any_of(Obj::overlay_controller));

  // 48 pixels to the left of the barrel, near enough to wake it within 20 ticks.
  hero().move_to(far - Vec2{48, 0});
  run_ticks(20);
  EXPECT_TRUE(prop);
}

TEST_F(Controller, LosingFocusPausesBehindTheInventoryAndACover) {
  run_ticks(30);
  send(rt::FocusEvent{false});
  run_ticks(60);
  EXPECT_TRUE(flow().inventory_enabled);
  EXPECT_FALSE(flow().focused);
  EXPECT_GT(screen_effects().screen_return, 0.5);

  // Getting the focus back takes away the cover but leaves the inventory open, so play does not go
  // on behind the player's back.
  send(rt::FocusEvent{true});
  run_ticks(20);
  EXPECT_TRUE(flow().focused && flow().inventory_enabled);
  EXPECT_EQ(screen_effects().screen_return, 0);
}

TEST_F(Controller, TheInventoryKeysWaitForTheFloorToLoad) {
  floor_changer().Transition_Player(Exit::stairs_down);
  // Both keys are tried while the floor loads, and neither may open anything. After the loading, E
  // opens the inventory and M closes it again, so the two work on the same flag.
  for (const rt::Key key : {rt::Key::e, rt::Key::m}) {
    tap(key);
    EXPECT_FALSE(flow().inventory_enabled);
  }
  finish_loading();
  tap(rt::Key::e);
  EXPECT_TRUE(flow().inventory_enabled);
  tap(rt::Key::m);
  EXPECT_FALSE(flow().inventory_enabled);
}

TEST_F(Controller, TheGoldCounterStaysForEachPickUpAndThenFadesOut) {
  // The second round shows that a finished fade leaves nothing behind. If gold_fading stayed set,
  // the next pick-up would not get its full 140 ticks of a solid counter.
  for (int pick_up = 0; pick_up < 2; ++pick_up) {
    hud().show_gold();
    run_ticks(140);
    EXPECT_EQ(hud().gold_fadeout, 1);
    run_ticks(30);
    EXPECT_EQ(hud().gold_fadeout, 0);
    EXPECT_FALSE(hud().gold_fading);
  }
}

TEST_F(Controller, TheCinemaBarsSlideInAndOutAgain) {
  ScreenEffects& screen = screen_effects();
  screen.bar_shift_speed = 1;
  run_ticks(90);
  EXPECT_GT(screen.bar_shift, 18);
  // Only the sign of the speed is turned here. The slide has to stop by itself at exactly 0 and
  // clear its speed, or the shift would run on below zero.
  screen.bar_shift_speed = -1;
  run_ticks(100);
  EXPECT_EQ(screen.bar_shift, 0);
  EXPECT_EQ(screen.bar_shift_speed, 0);
}

TEST_F(Controller, LowHealthSoundsAnAlarm) {
  // The order of the cases matters as much as their values. 25 is the highest health that sounds
  // the alarm, and 26 comes right after it, so an alarm that is already playing must fall silent
  // within one frame. The same goes for 0 after 1: the dead get no alarm.
  for (const auto& [health, sounds] : {std::pair{25, true}, {26, false}, {1, true}, {0, false}}) {
    hero().Estat[Stat::health] = health;
    run_frames(1);
    EXPECT_EQ(rt::audio().is_playing(Snd::low_health_snd), sounds) << health;
  }
}

TEST_F(Controller, ExperienceRollsOverIntoALevel) {
  const double level = hero().Estat[Stat::level];
  // 12 points against a limit of 10 leave 12 - 10 = 2 for the next level, whose limit grows to 15.
  // As 2 is below 15, the second tick must not add another level.
  character().EXP = 12;
  character().EXP_MAX = 10;
  run_ticks(2);
  EXPECT_EQ(character().EXP, 2);
  EXPECT_EQ(character().EXP_MAX, 15);
  EXPECT_EQ(hero().Estat[Stat::level], level + 1);
}

TEST(FrameSkip, ASlowGameLeavesEveryFifthFrameUndrawn) {
  for (const auto& [fps, undrawn] : {std::pair{59, 10}, {60, 0}}) {
    rt::RuntimeOptions options = rt::test::baked_options();
    options.fixed_fps = fps;
    RunningGame game(options);
    game.start(RunningGame::hall());
    // Two seconds' worth of frames, 118 at a rate of 59, so that the game has its rate before the
    // counting starts.
    game.run_frames(2 * fps);
    int skipped = 0;
    // Any 50 frames in a row hold exactly ten fifth frames, wherever the count of five stands at
    // the start. That gives the 10 expected just below the full rate of 60.
    for (int frame = 0; frame < 50; ++frame) {
      game.run_frames(1);
      skipped += !rt::world().drawing();
    }
    EXPECT_EQ(skipped, undrawn) << fps;
  }
}

TEST(Lenses, EachPanelOnTheLeftBendsThePictureOnlyWhereItIsShown) {
  rt::RuntimeOptions options = rt::test::baked_options();
  // The tests in this file that read pixels back from a surface choose the offscreen backend.
  options.video = rt::VideoBackend::offscreen;
  RunningGame game(options);
  game.start(RunningGame::hall());
  const auto lenses = [&game](bool at_anvil, bool hovering) {
    // The anvil stays on the floor once it is made, so the pictures without it have to be taken
    // first. The check keeps a later call from adding a second one.
    if (at_anvil && !rt::any_of(Obj::anvil)) rt::spawn(Obj::anvil, game.hero().position());
    game.run_frames(2);
    open_inventory();
    const Vec2 sword = cell_box({GridSet::bag, Bag::hotbar(1)}).centre();
    // The pointer rests either on the first hotbar cell, where it brings up a tooltip, or in the
    // window's corner, where it touches no item.
    game.send(rt::MouseMoveEvent{hovering ? sword : Vec2{1, 1}});
    game.run_frames(2);
    const rt::Image bent = surfaces().surfglass.read();
    open_inventory();
    return bent;
  };
  // The plain map is the yardstick. A tooltip must leave the glass as it was, the anvil's panel
  // alone must change it, and a tooltip over the anvil must bring the first picture back.
  const rt::Image map = lenses(false, false);
  EXPECT_TRUE(lenses(false, true) == map) << "a tooltip takes the map's frame";
  EXPECT_FALSE(lenses(true, false) == map);
  EXPECT_TRUE(lenses(true, true) == map) << "and the anvil's place as well";
}

TEST_F(Controller, TheParticleTesterWrapsAndPassesOverEmptyNumbers) {
  const auto said_after = [this](rt::Key key) {
    tap(key);
    // The front of the list is the newest message.
    return message_log().message_list.front().text;
  };
  // The tester begins at psys_above, the first system, so one step back wraps to psys_surf, the
  // last, and one step forward wraps to the start again.
  EXPECT_EQ(said_after(rt::Key::numpad_2), "Particle System: psys_surf");
  EXPECT_EQ(said_after(rt::Key::numpad_8), "psys_above");
  // Nine presses here and a tenth inside said_after bring the number down past its lower end to
  // 4999. The click then sprays with that number, which has to do nothing rather than throw.
  for (int press = 0; press < 9; ++press) tap(rt::Key::numpad_4);
  EXPECT_EQ(said_after(rt::Key::numpad_4), "Particle ID: 4999");
  EXPECT_NO_THROW(click(rt::MouseButton::middle));
}

// Where each system's particles show: the HUD's are drawn on the window as they are, the glass's
// over the window from the room's corner, and the rest in the room.
Vec2 shown_at(Psys system, Vec2 position) {
  if (system == psys_HUD) return position;
  return system == psys_glass ? room_to_gui({}) + position : room_to_gui(position);
}

TEST_F(Controller, TheParticleTesterSpraysUnderThePointerInEverySystem) {
  send(rt::MouseMoveEvent{{120, 50}});  // window pixels
  // The event is given in window pixels but the particles are compared in interface units, so the
  // pointer is read back in those.
  const Vec2 pointer = rt::input().mouse().gui_position();
  // This must be the tester's own order, as the tap at the end of each round moves it on by one
  // system.
  for (const Psys system : {psys_above, psys_below, psys_glass, psys_HUD, psys_surf}) {
    SCOPED_TRACE(get_psys_name(system));
    // Particles left from before could be found in place of the one that this press sprays.
    PS(system).clear_particles();
    send(rt::MouseButtonEvent{rt::MouseButton::middle, true});
    const auto sprayed =
        std::ranges::find(PS(system).particles(), &PST[Fx::fire_core], &rt::Particle::type);
    // Ends the test here if nothing was sprayed, because the next line reads through the iterator.
    ASSERT_NE(sprayed, PS(system).particles().end());
    EXPECT_LT(rt::distance(shown_at(system, sprayed->position), pointer), 2);
    send(rt::MouseButtonEvent{rt::MouseButton::middle, false});
    tap(rt::Key::numpad_8);
  }
}

TEST_F(Controller, TheDeveloperKeysActOnTheFloor) {
  rt::spawn(Obj::imp, hero().position() + Vec2{72, 0});
  run_ticks(20);
  tap(rt::Key::f2);
  EXPECT_EQ(timing().scale, 15);
  tap(rt::Key::numpad_add);
  EXPECT_EQ(rt::count_of(Obj::treasure_chest), 1);
  click(rt::MouseButton::right);
  // One right click drops as many items as there are kinds of scroll. No dropped item lies in the
  // hall before it.
  EXPECT_EQ(rt::count_of(Obj::dropped_item), scroll_kinds);
  tap(rt::Key::enter);
  // Searches the whole log, since the same key press may write other lines after this one.
  EXPECT_THAT(message_log().message_list,
              Contains(Field(&MessageLog::Line::text, HasSubstr("Sacred Knowledge: "))));
  // The key makes the imp speak and must pass over the player, who has a voice as well.
  EXPECT_EQ(hero().voice.speech, "");
  EXPECT_EQ(rt::as<entity>(rt::first_of(Obj::imp))->voice.speech, "Faction Fighting");
}

TEST(InventoryMap, LaysItsSharpCellsFaintlyOverTheirSoftHalo) {
  rt::RuntimeOptions options = rt::test::baked_options();
  options.video = rt::VideoBackend::offscreen;
  RunningGame game(options);
  game.start(RunningGame::hall());
  game.run_until([] { return flow().meta_pic_saved; });
  game.run_ticks(10);

  constexpr Colour paper = rt::rgb(200, 180, 160);
  const rt::Surface page = rt::gfx().make_surface(display().size());
  {
    // The target lasts as long as this block, so drawing on the page has ended before its pixels
    // are read.
    const auto target = rt::gfx().target(page);
    rt::gfx().clear(paper, 1);
    draw_map({});
  }
  // A ground cell amid ground, so that the halo's smoothing leaves its colour alone.
  const Vec2 ground =
      (corner_of(RunningGame::hall_start + Cell{4, 2}) / cell_size + Vec2{0.5, 0.5}) *
      display().hud_unit();
  const rt::Pixel shown = page.read()(rt::floor_int(ground.x), rt::floor_int(ground.y));
  // Two layers with alphas of 0.5 and 0.3 let 0.5 * 0.7 = 0.35 of the paper through and so cover
  // 0.65 of it, whichever lies on top. For red that is 200 * 0.35 = 70 plus 0.65 of the ink's red.
  // The margin of 2 allows for rounding at each blend.
  constexpr double covered = 1 - (1 - 0.5) * (1 - 0.3);
  const Colour ink = Palette::stone_shade;
  EXPECT_NEAR(shown.red, rt::lerp(paper.red(), ink.red(), covered), 2);
  EXPECT_NEAR(shown.green, rt::lerp(paper.green(), ink.green(), covered), 2);
  EXPECT_NEAR(shown.blue, rt::lerp(paper.blue(), ink.blue(), covered), 2);
}

TEST(WholeFloorView, ShowsTheFloorWhereverThePointerRestsAndThenThePlayerAgain) {
  rt::RuntimeOptions options = rt::test::baked_options();
  options.video = rt::VideoBackend::offscreen;
  RunningGame game(options);
  game.start(RunningGame::hall());
  game.run_until([] { return flow().meta_pic_saved; });
  // The far corner of the window is where a view that still followed the pointer would be pulled
  // furthest from the room's origin.
  game.send(rt::MouseMoveEvent{display().size() - Vec2{2, 2}});
  game.tap(rt::Key::f11);
  game.run_ticks(10);
  EXPECT_EQ(rt::world().view().area(), Rect::at({}, rt::world().room().size));
  // With the whole room on the display, a place scales by display over room on each axis: halfway
  // across the room is halfway across the picture. That pixel must show floor and not empty black.
  const Vec2 hall =
      centre_of(RunningGame::hall_start + Cell{2, 0}) * display().size() / rt::world().room().size;
  EXPECT_NE(surfaces().surf.read()(rt::floor_int(hall.x), rt::floor_int(hall.y)).colour(),
            Col::black);

  game.tap(rt::Key::f11);
  EXPECT_EQ(rt::world().view().size, view_size);
  // Shrinking the view by a cell on each side asks that the player be well inside it, not just at
  // its edge.
  EXPECT_TRUE(rt::world().view().area().grown(-cell_size).contains(game.hero().position()));
}

TEST_F(Controller, TheConsoleMakesInstancesAndKeepsAHistory) {
  // Four lines go in and three come out in the history, because the empty one is not kept. The
  // third has a number too large for 32 bits and the fourth far too many arguments. Both must be
  // refused with a note behind the line, and not throw.
  for (const char* line : {"", "instance_create(32, 48, 210)", "instance_create(,,99999999999)",
                           "jump(,,,,,,,,,,,,,,,,,,)"}) {
    Input_Console(line);
  }
  ASSERT_EQ(rt::count_of<debugging_point>(), 1);
  EXPECT_EQ(rt::first_of<debugging_point>()->position(), (Vec2{32, 48}));
  const auto refused = testing::EndsWith(")/* Unrecognized Command");
  EXPECT_THAT(console().console_history,
              ElementsAre("instance_create(32, 48, 210)", refused, refused));
}

TEST_F(Controller, TheDebugWalkerFollowsItsCellsAndGoes) {
  const Handle<debug_sprite> walker = rt::spawn<debug_sprite>(centre_of(hall_start));
  // One cell to the right and then two down. The walker removes itself at the end of its list, so
  // its last position must lie in the last cell.
  walker->path_list = {hall_start + Cell{1, 0}, hall_start + Cell{1, 2}};
  run_until([&] { return !walker; });
  EXPECT_EQ(cell_at(walker->position()), (hall_start + Cell{1, 2}));
}

TEST_F(Controller, DumpsGoToFiles) {
  ItemMap items;
  add_item(items, Spr::Unicorn_Haunch_spr, ItemType::food, "Tasty.", 1);
  create_item(Spr::Unicorn_Haunch_spr, items);
  // The worn look is either a colour or a sprite, and both are dumped as plain numbers. This
  // colour has red in the lowest byte: 191 * 65536 + 98 * 256 + 0 = 12542464.
  add_item(items, Spr::Magic_Robes_spr, ItemType::armour, "", 0).worn = rt::rgb(0, 98, 191);
  add_item(items, Spr::Wizard_Hat_spr, ItemType::helmet, "", 0).worn = Spr::worn_wizard_hat_spr;
  item_map_dump("items.txt", items);
  const std::string dump = rt::read_file("items.txt").value();
  EXPECT_THAT(dump, testing::StartsWith("[Unicorn Haunch:"));
  EXPECT_THAT(dump, HasSubstr("\nType:food\n\n[Unicorn_Haunch_spr"));
  // An empty tooltip still gets its line, with nothing after the colon.
  EXPECT_THAT(dump, HasSubstr("\nTooltip:\nTreasure Chance:0\nType:Armour\nWorn:12542464\n"));
  EXPECT_THAT(dump, HasSubstr(fmt::format("\nWorn:{}\n", rt::number_of(Spr::worn_wizard_hat_spr))));

  // The picture is just large enough for the largest column and row, 2 and 1, and so measures 3 by
  // 2. Points are black on white.
  const Cell points[] = {{2, 0}, {0, 1}};
  ASSERT_TRUE(convexhull_draw(points, "hull.png"));
  const rt::Image hull = rt::load_png("hull.png").value();
  ASSERT_EQ((Cell{hull.width(), hull.height()}), (Cell{3, 2}));
  EXPECT_EQ(hull(2, 0).colour(), Col::black);
  EXPECT_EQ(hull(2, 1).colour(), Col::white);
  // hull.png lies in the same directory and is left out by its extension.
  EXPECT_THAT(scan_directory(".", {"txt"}), ElementsAre("./items.txt"));
}

}  // namespace
}  // namespace mv
