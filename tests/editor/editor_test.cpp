/*
 * Drives the level editor as a user would, by sending pointer, wheel and key events to a running
 * game and giving the file dialogs their answers beforehand. The results are read from the
 * editor's draft, from the dungeon's tiles, from the saved files and from the messages shown. The
 * helpers depend on the state left by earlier input, such as the scroll of the columns and the
 * position of the view.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/display.h"
#include "editor/editor_controller.h"
#include "runtime/files.h"
#include "runtime/host/dialogs.h"
#include "runtime/input/input.h"
#include "runtime/world/world.h"
#include "support/running_game.h"

namespace mv {
namespace {

using rt::Key;
using rt::MouseButton;
using testing::ElementsAre;
using testing::HasSubstr;

class Editor : public testing::Test {
 protected:
  Editor() { game.run_frames(2); }

  // Looks up the controller at each call, so it may be used only while the editor's room is open.
  static Draft& draft() { return rt::first_of<CLEAN_controller>()->draft; }
  rt::ScriptedDialogs& dialogs() { return game.runtime().scripted_dialogs(); }

  // Takes a point in interface units and scales it to the display, which is what mouse events
  // carry.
  void point_at(Vec2 hud) { game.send(rt::MouseMoveEvent{hud * display().hud_unit()}); }
  /// Scrolls the code into the second row of a column, and clicks it.
  void pick(double column_x, const std::vector<int>& entries, int code) {
    // An entry at index 5 needs 4 turns to reach the second row, where the pointer is put. The
    // code must be in the list and not be its first entry, which can't be scrolled down to that
    // row.
    const int turns = static_cast<int>(std::ranges::find(entries, code) - entries.begin()) - 1;
    point_at({column_x, 25});
    for (int turn = 0; turn < turns; ++turn) game.send(rt::WheelEvent{1});
    game.click();
    // Scrolls back, so that the next pick can count from the top again.
    for (int turn = 0; turn < turns; ++turn) game.send(rt::WheelEvent{-1});
  }
  void pick_tile(int code) { pick(7, List_Tiles(), code); }
  void pick_object(rt::ObjectId object) { pick(20, List_Objects(), code_of(object)); }
  void click_cell(Cell cell, MouseButton button = MouseButton::left) {
    // Taking off the view's position turns a place in the room into one on the screen, so the cell
    // has to be in view.
    point_at(centre_of(cell) - rt::world().view().position);
    game.click(button);
  }
  void command(Key key, std::initializer_list<rt::Dialogs::Answer> answers = {}) {
    // Answers are queued before the keys are sent, in the order in which the dialogs will ask.
    for (const rt::Dialogs::Answer& answer : answers) dialogs().answer(answer);
    game.send(rt::KeyEvent{Key::control, true});
    // As quick fingers do it: the rest falls within one frame.
    game.runtime().push(rt::KeyEvent{key, true});
    game.runtime().push(rt::KeyEvent{key, false});
    game.send(rt::KeyEvent{Key::control, false});
  }

  RunningGame game{rt::test::baked_options(), true};
};

TEST(EditorRoom, StaysOnlyOnWindowsUnlessAsked) {
  for (const auto& [os, room] : {std::pair{rt::Os::linux, "title"}, {rt::Os::windows, "editor"}}) {
    rt::RuntimeOptions options = rt::test::baked_options();
    options.os = os;
    RunningGame game(options);
    game.run_frames(2);
    EXPECT_EQ(rt::world().room().name, room);
  }
}

TEST_F(Editor, PaintsEachPickOnItsLayer) {
  // Nothing has been picked yet, so this click must leave the ground empty.
  click_cell({4, 3});
  EXPECT_EQ(draft().at(Layer::ground, {4, 3}), 0);

  pick_tile(Tile::brick);
  click_cell({4, 3});
  game.send(rt::WheelEvent{1});  // back round from the ground
  click_cell({5, 3});
  EXPECT_EQ(dungeon().tiles[Layer::ground](4, 3), Tile::brick);
  EXPECT_EQ(dungeon().tiles[Layer::overlay](5, 3), Tile::brick);

  pick_object(Obj::player);
  click_cell({4, 3});
  // Placing the player a second time moves it: the first cell is empty again.
  click_cell({6, 4});
  EXPECT_EQ(draft().at(Layer::creature, {4, 3}), 0);
  EXPECT_EQ(draft().at(Layer::creature, {6, 4}), code_of(Obj::player));

  pick_object(Obj::barrel);
  click_cell({4, 3});
  EXPECT_EQ(draft().at(Layer::object, {4, 3}), code_of(Obj::barrel));
  // Erases from the layer of the current pick alone; the brick beneath the barrel remains.
  click_cell({4, 3}, MouseButton::right);
  EXPECT_EQ(draft().at(Layer::object, {4, 3}), 0);
  EXPECT_EQ(draft().at(Layer::ground, {4, 3}), Tile::brick);

  game.tap(Key::f1);
  EXPECT_EQ(rt::world().room().name, "title");
  // Leaving the editor also clears the tiles it had shown in the dungeon.
  EXPECT_EQ(dungeon().tiles, empty_level_grid());
}

TEST_F(Editor, APlacedStartIsTheRoomsOnlyOne) {
  // A level of 3 by 1 cells with a start at either end, written straight to a file because the
  // editor itself keeps to one.
  GridArray level = create_array_grid(3, 1);
  level[Layer::creature](0, 0) = level[Layer::creature](2, 0) = code_of(Obj::player);
  write_level_file(grid_array_write_buffer(level, writer_stamp), "two starts.CLEAN");
  command(Key::o, {"two starts.CLEAN"});
  pick_object(Obj::player);
  click_cell({5, 4});
  EXPECT_EQ(std::ranges::count(draft().cropped()[Layer::creature].cells(), code_of(Obj::player)),
            1);
  EXPECT_EQ(draft().at(Layer::creature, {5, 4}), code_of(Obj::player));
}

TEST_F(Editor, PansPastTheRoomButPaintsOnlyInside) {
  EXPECT_EQ(rt::world().view().position, Vec2{});
  pick_tile(Tile::brick);
  // Near the right and upper edges the view pans by 6 and -3 a frame, even to places outside the
  // room.
  point_at({190, 5});
  EXPECT_EQ(rt::world().view().position, (Vec2{6, -3}));
  // The pointer was last seen at the edge, on its way to another window.
  game.send(rt::FocusEvent{false});
  game.run_frames(10);
  EXPECT_EQ(rt::world().view().position, (Vec2{6, -3}));
  game.send(rt::FocusEvent{true});
  EXPECT_EQ(rt::world().view().position, (Vec2{12, -6}));

  // Brings the room's right end and the space above it into view. Cells run from 0 to 62, so {63,
  // 0} is one too far right and {62, -1} one too high.
  rt::world().view().position = corner_of({57, -3});
  click_cell({63, 0});
  click_cell({62, -1});
  EXPECT_EQ(dungeon().tiles, empty_level_grid());
  game.tap(Key::home);
  EXPECT_EQ(rt::world().view().position, Vec2{});
}

TEST_F(Editor, SavesTheBoxInUseAndOpensItAtTheTopLeft) {
  // The box from {10, 5} to {20, 9} is 11 by 5 cells, so in the file the imp stands at {10, 4}.
  draft().paint(Layer::ground, {10, 5}, Tile::hall);
  draft().paint(Layer::creature, {20, 9}, code_of(Obj::imp));
  command(Key::s, {"first"});
  const GridArray level = grid_array_read_buffer("first.CLEAN");
  EXPECT_EQ(level[Layer::ground].bounds(), (Region{0, 0, 10, 4}));
  EXPECT_EQ(level[Layer::creature](10, 4), code_of(Obj::imp));

  command(Key::n);
  EXPECT_EQ(draft().at(Layer::creature, {20, 9}), 0);
  // Work that opening the file must replace; if it stayed, the second save would be larger than
  // the first.
  draft().paint(Layer::wall, {40, 40}, Tile::stone);
  command(Key::o, {"first.CLEAN"});
  EXPECT_EQ(draft().at(Layer::ground, {0, 0}), Tile::hall);
  command(Key::s, {"second.CLEAN"});
  EXPECT_EQ(rt::read_file("second.CLEAN"), rt::read_file("first.CLEAN"));
  EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(Editor, AFailedOpenKeepsTheWork) {
  draft().paint(Layer::ground, {3, 3}, Tile::hall);
  const GridArray work = draft().cropped();
  // One cell wider than the draft can hold.
  rt::Bytes file = grid_array_write_buffer(create_array_grid(Draft::side + 1, 1), writer_stamp);
  write_level_file(file, "wide.CLEAN");
  write_level_file({file.data(), 20}, "short.CLEAN");
  // Spoils the stamp at the start of the file, so it is no longer known as a level. The two files
  // above were written before this.
  file[6] = '2';
  write_level_file(file, "newer.CLEAN");

  for (const char* name : {"wide.CLEAN", "short.CLEAN", "newer.CLEAN", "missing.CLEAN"}) {
    command(Key::o, {name});
  }
  // No answer means the dialog was cancelled, which adds no message: five commands give four.
  command(Key::o, {std::nullopt});
  EXPECT_THAT(dialogs().messages(),
              ElementsAre(HasSubstr("64 by 1"), HasSubstr("cut short"), HasSubstr("No CLEAN patch"),
                          HasSubstr("missing.CLEAN")));
  EXPECT_EQ(draft().cropped(), work);
}

TEST_F(Editor, ASaveNeverLosesAFileUnasked) {
  ASSERT_TRUE(rt::write_file("old.CLEAN", "precious"));
  // The draft is still empty, so the save is refused before the file is touched.
  command(Key::s, {"old.CLEAN"});
  draft().paint(Layer::ground, {3, 3}, Tile::hall);
  // The name gets its ending and then matches the existing file. The second answer declines to
  // replace it, which gives no message.
  command(Key::s, {"old", std::nullopt});
  // A file stands where this path needs a folder, so the write itself fails.
  command(Key::s, {"old.CLEAN/inside.CLEAN"});
  // Nor through a link, whatever it names.
  std::filesystem::create_symlink(rt::storage_path("old.CLEAN"), rt::storage_path("linked.CLEAN"));
  command(Key::s, {"linked.CLEAN"});
  EXPECT_THAT(dialogs().messages(),
              ElementsAre(HasSubstr("empty"), HasSubstr("not be saved"), HasSubstr("a link")));
  EXPECT_EQ(rt::read_file("old.CLEAN"), "precious");
}

}  // namespace
}  // namespace mv
