/*
 * Boots the game and works its title through input events: the character list by mouse, touch and
 * pad, store sign-in, the name prompt and the title picture. Most tests boot from a folder
 * fixture, send events through Chooser or the game itself, then read the live list, controls or
 * progress back. Because list() looks the controller up in the running world, a game must be
 * booted before it is used. The picture test needs no folder and builds its own game for each
 * window shape.
 */
#include <fmt/core.h>

#include "actors/player/player.h"
#include "core/controls.h"
#include "core/dungeon.h"
#include "core/errors.h"
#include "items/inventory.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/host/store_services.h"
#include "runtime/world/instances.h"
#include "runtime/world/world.h"
#include "title/cards.h"
#include "title/fixture.h"
#include "title/name_prompt.h"
#include "title/services.h"
#include "title/title_controller.h"

namespace mv {
namespace {

using testing::ElementsAre;

enum class Hand { mouse, touch, pad };

// Looked up afresh on each call, so it follows the game booted last. The result is dereferenced
// unchecked: a title_controller must exist.
const CharacterList& list() { return rt::first_of<title_controller>()->list(); }

/// Works the title through input events alone. Places are in HUD units.
class Chooser {
 public:
  // Opens the list in the way that suits the hand. A pad has to be plugged in before its start
  // button can be pushed.
  Chooser(RunningGame& game, Hand hand) : game_(game), hand_(hand) {
    if (hand == Hand::pad) {
      game.send(rt::PadPlugEvent{});
      push(rt::PadButton::start);
    } else {
      tap({150, 60});
    }
  }

  void tap(Vec2 at) { drag(at, at); }
  /// Rests before it lets go, so that the list does not coast.
  void drag(Vec2 from, Vec2 to) {
    using enum rt::TouchEvent::Phase;
    point(from, down);
    point(to, move);
    game_.run_frames(1);
    point(to, up);
  }
  void push(rt::PadButton button) {
    for (const bool down : {true, false}) game_.send(rt::PadButtonEvent{0, button, down});
    game_.run_frames(8);
  }

  // Gives up after 30 tries, so a row that cannot be reached fails the assertion instead of
  // looping forever. A pad only pushes down here, so rows must be asked for in the order they
  // stand.
  void select(int row) {
    for (int tries = 0; tries < 30 && list().selected() != row; ++tries) {
      if (hand_ == Hand::pad) {
        push(rt::PadButton::down);
      } else if (const Rect area = list().row_area(row); area.bottom <= list().play_corner.top) {
        tap(area.centre());
      } else {
        // The row reaches below the top of the play corner, so the list is dragged up 50 units and
        // the row's area read again. Nothing here scrolls the other way: a caller that wants an
        // earlier row drags the list down first.
        drag({150, 90}, {150, 40});
      }
    }
    // A failed ASSERT leaves only this function; the calling test marks the failure and carries
    // on.
    ASSERT_EQ(list().selected(), row);
  }
  void play() { hand_ == Hand::pad ? push(rt::PadButton::a) : tap({180, 115}); }

 private:
  // Turns HUD units into pixels: were a unit 7 pixels, {150, 60} would become {1050, 420}. A touch
  // carries its place and phase in one event, while a mouse first moves there and then, unless the
  // phase is a move, presses or releases its button.
  void point(Vec2 at, rt::TouchEvent::Phase phase) {
    const Vec2 pixels = at * display().hud_unit();
    if (hand_ == Hand::touch) return game_.send(rt::TouchEvent{0, pixels, phase});
    game_.send(rt::MouseMoveEvent{pixels});
    if (phase == rt::TouchEvent::Phase::move) return;
    game_.send(rt::MouseButtonEvent{.down = phase == rt::TouchEvent::Phase::down});
  }

  RunningGame& game_;
  Hand hand_;
};

class Title : public PlayersFolder {};
class TitleByHand : public PlayersFolder, public testing::WithParamInterface<Hand> {
 protected:
  // Hides the fixture's own boot, so that a touch run starts as on Android and the others as on
  // Linux.
  RunningGame& boot() {
    return PlayersFolder::boot(GetParam() == Hand::touch ? rt::Os::android : rt::Os::linux);
  }
};
INSTANTIATE_TEST_SUITE_P(, TitleByHand, testing::Values(Hand::mouse, Hand::touch, Hand::pad));

// All five classes are started one after another in the same folder, each from a fresh boot, so
// every start finds the characters of the earlier ones in the list.
TEST_P(TitleByHand, EachClassStartsWithItsStatsAndKit) {
  using enum Stat;
  struct Start {
    const char* title;
    std::map<Stat, double> stats;
    std::vector<ItemStack> bag;
  };
  const ItemStack shoes{ItemKey::numbered(416).copy(0), 1};
  const auto known = [](int number) { return ItemStack{ItemKey::numbered(number).copy(0), 1}; };
  const Start starts[] = {
      {"Warrior",
       {{armour, 1.5}, {speed, 1.25}, {melee_speed, 3}, {melee_damage, 5}, {metabolism, -1}},
       {known(405), shoes, known(358)}},
      {"Archer",
       {{magic_proficiency, 0.25}, {speed, 1.35}, {ranged_accuracy, 5}, {magic_power, -5}},
       {known(425), known(402), shoes, known(375), {Item::arrows, 100}, known(359)}},
      {"Warlock",
       {{magic_power, 5}, {magic_proficiency, 1.1}, {sanity_resist, 0.002}, {knowledge, 1}},
       {known(423), known(400), shoes, known(389), known(327), known(323)}},
      {"Bard",
       {{faith, 5}, {luck, -1}, {intelligence, 0.25}, {armour, 1}},
       {known(429), known(406), shoes, {ItemKey::numbered(10007), 1}}},
      {"Treasure Hunter",
       {{mana_regen, 0.03}, {magic_speed, 0.5}, {intelligence, -0.25}, {magic_power, -3}},
       {known(425), known(402), shoes, known(394), {ItemKey::numbered(393), 10}}},
  };
  // Each new character is expected in the next slot: the Warrior in 1, the Treasure Hunter in 5.
  for (int slot = 1; const Start& start : starts) {
    SCOPED_TRACE(start.title);
    RunningGame& game = boot();
    Chooser player(game, GetParam());
    player.select(find_title_row(start.title).value());
    player.play();
    game.finish_loading();

    for (const auto& [stat, value] : start.stats) EXPECT_DOUBLE_EQ(game.hero().Estat[stat], value);
    std::vector<ItemStack> bag;
    // Worn cells are read before the hotbar and empty cells are skipped, so an expected bag names
    // its stacks in that order whatever gaps lie between them.
    for (const int row : {Bag::worn_row, Bag::hotbar_row}) {
      for (const Cell cell : Region{Bag::cells.x1, row, Bag::cells.x2, row}) {
        const ItemStack& stack = Inventory()[cell].stack;
        if (stack) bag.push_back(stack);
        // Only unique copies must be known; a plain stack such as the arrows passes without a
        // lookup.
        EXPECT_TRUE(!stack.key.is_copy() || get_item_info(stack.key).known);
      }
    }
    EXPECT_EQ(bag, start.bag);
    EXPECT_EQ(progress().Save_Index, slot++);
    EXPECT_THAT(errors().Error_Log, testing::IsEmpty());
  }
}

TEST_P(TitleByHand, EveryRowOfAFullListCanBeReached) {
  store_characters(save_slots);
  Chooser player(boot(), GetParam());
  // Two headers, five classes and ten stored characters.
  ASSERT_EQ(list().psls(), 17);
  // Goes upward from the first row below the top header, the one direction in which select works
  // for every hand.
  for (int row = 1; row < list().psls(); ++row) {
    if (!list().rows()[row].selectable()) continue;
    player.select(row);
    // Being selected is not enough: the whole row must lie in view, clear of the play corner.
    EXPECT_GE(list().row_area(row).top, 0);
    EXPECT_LE(list().row_area(row).bottom, CharacterList::play_corner.top);
  }
}

TEST_F(Title, ListsStoredCharactersThenClassesWithSoundPicturesOnly) {
  store_characters(3);
  // Three kinds of picture file: a square one, one half as high as it is wide, and one that is no
  // PNG. Only the first may become a portrait, and a class row must have none either.
  ASSERT_TRUE(rt::save_png({64, 64}, "sav_1.png") && rt::save_png({64, 32}, "sav_2.png") &&
              rt::write_file("sav_3.png", "torn"));
  boot().tap(rt::Key::backspace);
  std::vector<std::string> labels;
  for (const TitleRow& row : list().rows()) {
    // A row's label stands in its header or its title, so joining both gives it for either kind of
    // row.
    labels.push_back(row.header + row.title);
    EXPECT_EQ(static_cast<bool>(row.portrait), row.slot == 1);
  }
  EXPECT_THAT(labels,
              ElementsAre("Load Charactor", "Archer", "Archer", "Archer", "Create New Charactor",
                          "Warrior", "Archer", "Warlock", "Bard", "Treasure Hunter"));
  const TitleRow& bard = list().rows()[*find_title_row("Bard")];
  EXPECT_EQ(bard.items[0], Scroll::sacred_knowledge);
  EXPECT_THAT(bard.stat_lines[0],
              testing::HasSubstr("[_c=16777215]Sanity Resist:[/_c][_c=255]-0.002[/_c]#"));
  EXPECT_TRUE(on_disk().contains("GS3"));
}

TEST_F(Title, DragsAndStrayTapsSelectNothingAndAHeaderCannotBePlayed) {
  Chooser player(boot(), Hand::mouse);
  EXPECT_EQ(list().selected(), 1) << "the click that opened the list";
  // Measured at each call, since every drag of the list moves the row.
  const auto archer = [] { return list().row_area(2).centre().y; };
  // Three units of travel make this a drag, while the single unit further down still counts as a
  // tap.
  player.drag({150, 60}, {150, 57});
  player.tap({50, 60});
  player.tap({110, archer()});  // on its portrait
  // Scrolls to the end, which leaves empty space under the last row for the next tap to hit.
  player.drag({150, 100}, {150, 0});
  player.tap({150, 100});  // below the last row
  EXPECT_EQ(list().selected(), 1);
  player.drag({150, 0}, {150, 100});
  player.drag({121, archer()}, {122, archer()});  // a hand is never quite still
  EXPECT_EQ(list().selected(), 2);

  // Brings the top header back into view. It can take the selection, yet playing it must not enter
  // the dungeon.
  player.drag({150, 0}, {150, 100});
  player.select(0);
  player.play();
  EXPECT_FALSE(in_dungeon());
}

// With one stored character the rows are header 0, character 1, header 2 and Warrior 3. Down goes
// from 1 to 3, up returns to 1, and a second up stays there instead of landing on header 0.
TEST_F(Title, ThePadHopsOverHeadersAndStaysInTheList) {
  store_characters(1);
  Chooser player(boot(), Hand::pad);
  std::vector<int> visited;
  for (const auto way : {rt::PadButton::down, rt::PadButton::up, rt::PadButton::up}) {
    player.push(way);
    visited.push_back(list().selected());
  }
  EXPECT_THAT(visited, ElementsAre(3, 1, 1));
}

TEST_F(Title, TheFirstPadPressedIsChosenOnlyOutsidePadMode) {
  RunningGame& game = boot();
  for (const int pad : {0, 1}) game.send(rt::PadPlugEvent{pad});
  // Clears what plugging the pads in has set, so the next press is made outside pad mode with no
  // pad chosen.
  controls() = {};
  game.send(rt::PadButtonEvent{1, rt::PadButton::x});
  EXPECT_EQ(controls().plug, 1);
  EXPECT_EQ(controls().pad().dead_zone(), 0.063);
  // In pad mode a press on pad 0 must not take over from pad 1.
  controls().controller_enabled = true;
  game.send(rt::PadButtonEvent{0, rt::PadButton::x});
  EXPECT_EQ(controls().plug, 1);
}

// Plugging a pad in turns pad mode on by itself; from then on a click leaves the card shut and a
// pad button opens it.
TEST_F(Title, WhileAPadIsInUseTheCardOpensOnlyToItsButtons) {
  RunningGame& game = boot();
  game.send(rt::PadPlugEvent{});
  ASSERT_TRUE(controls().controller_enabled);
  game.click();
  EXPECT_FALSE(title_list_ready());
  game.send(rt::PadButtonEvent{0, rt::PadButton::b});
  EXPECT_TRUE(title_list_ready());
}

// Answers a sign-in at once by posting events to the host, and notes the other requests in the
// order they come. It keeps only a reference to the list of calls, which must therefore outlive
// it.
class AnsweringStore : public rt::StoreServices {
 public:
  explicit AnsweringStore(std::vector<std::string>& calls) : calls_(calls) {}

  bool available() const override { return true; }
  void sign_in() override {
    rt::host().post({.fields = {{"id", own_player_answer}, {"name", "Ada"}, {"playerid", "p7"}}});
    // The number 12 is posted as data, and the test expects a dialog that reads "12".
    rt::host().post({.fields = {{"id", 5}, {"type", "INPUTTEXT"}, {"data", 12}}});
  }
  void show_achievements() override { calls_.emplace_back("achievements"); }
  void request_leaderboard(std::string_view, int first, int last, int filter) override {
    // Leaves out the board's name and prints the rest as a tuple, hence "(1, 100, 1)" in the test.
    calls_.push_back(testing::PrintToString(std::tuple(first, last, filter)));
  }
  void request_challenges() override { calls_.emplace_back("challenges"); }
  void request_friends() override { calls_.emplace_back("friends"); }
  void request_progress() override { calls_.emplace_back("progress"); }

 private:
  std::vector<std::string>& calls_;
};

TEST_F(Title, SignsInToTheStoreAndActsOnItsAnswers) {
  std::vector<std::string> calls;
  RunningGame& game = boot();
  rt::host().set_store(std::make_unique<AnsweringStore>(calls));
  // The store is set after the title has already started, so the room starts over with it in
  // place.
  rt::world().restart_room();
  game.tap(rt::Key::m);
  EXPECT_EQ(store_account().OurName, "Ada");
  EXPECT_EQ(store_account().OurId, "p7");
  EXPECT_THAT(calls,
              ElementsAre("(1, 100, 1)", "challenges", "friends", "progress", "achievements"));
  EXPECT_THAT(game.runtime().scripted_dialogs().messages(), ElementsAre("12"));
  // The same store is in place for both calls; only the system that the host reports differs.
  EXPECT_FALSE(show_achievements());
  rt::host().set_os(rt::Os::android);
  EXPECT_TRUE(show_achievements());
}

TEST_F(Title, TheNamePromptLeadsToAButtonThatOpensTheList) {
  RunningGame& game = boot();
  rt::spawn<cyc_controller>({});
  // The answer is laid ready before the click that brings up the prompt.
  game.runtime().scripted_dialogs().answer("Ada");
  game.click();
  game.run_frames(2);
  EXPECT_EQ(character().playername, "Ada");
  ASSERT_TRUE(rt::any_of(Obj::play_button));

  // Puts the title back to its intro, so that the pad's press has a closed list to open.
  rt::first_of<title_controller>()->stage = TitleStage::intro;
  game.send(rt::PadPlugEvent{});
  game.send(rt::PadButtonEvent{0, rt::PadButton::a});
  EXPECT_TRUE(title_list_ready());
}

TEST(TitlePicture, KeepsItsShapeInTheMiddleOfAWindowOfAnyShape) {
  // The size the game starts at, and the window that shows its frame now, as a resize leaves it.
  struct Case {
    rt::WindowSize game;
    Vec2 shown;
    rt::FrameFit fit;
    // Measured in the frame the game laid out, not in the window shown. The picture keeps a shape
    // of 5 to 3: at 1400 by 700 it is 1166.67 wide and starts at 116.67, which is cut to 116 and
    // 1283.
    Rect picture;
  };
  using enum rt::FrameFit;
  // In the first stretched case a 1000 by 900 window holds a picture 600 high, from 150 to 750.
  // The frame is 840 high and is stretched to 900, so those edges lie at 140 and 700 in it.
  for (const auto& [game_size, shown, fit, picture] : {
           Case{{1400, 840}, {1400, 840}, whole_window, {0, 0, 1400, 840}},
           Case{{1000, 1000}, {1000, 1000}, whole_window, {0, 200, 1000, 800}},
           Case{{1400, 700}, {1400, 700}, whole_window, {116, 0, 1283, 700}},
           Case{{700, 420}, {700, 420}, whole_window, {0, 0, 700, 420}},
           // Stretched over a window of another shape, as a start at that shape would lay it out.
           Case{{1400, 840}, {1000, 900}, whole_window, {0, 140, 1400, 700}},
           Case{{1000, 1000}, {1400, 840}, whole_window, {0, 0, 1000, 1000}},
           // Between bars in a full screen, so as it was drawn.
           Case{{1400, 840}, {1000, 900}, own_shape, {0, 0, 1400, 840}},
           // A window of no pixels at all, as at the start.
           Case{{1400, 840}, {0, 0}, whole_window, {0, 0, 1400, 840}},
       }) {
    const std::string named =
        fmt::format("{}x{} shown at {}x{}", game_size.width, game_size.height, shown.x, shown.y);
    rt::RuntimeOptions options = rt::test::baked_options();
    options.window = game_size;
    options.video = rt::VideoBackend::offscreen;
    RunningGame game(options);
    game.run_frames(60);  // till it has faded in
    // Draws one more frame by hand, as if the window had changed to the shown size since the
    // start.
    rt::gfx().begin_frame(shown, fit);
    rt::world().draw();
    rt::gfx().end_frame();
    EXPECT_EQ(picture_frame(), picture) << named;

    // What shows: the picture filling its frame, and black bars beside it. The bands and the
    // prompt keep to the window's top and bottom.
    const rt::Image shot = rt::gfx().screenshot();
    int outside = 0, lit_outside = 0, inside = 0, lit_inside = 0;
    for (int y = shot.height() * 15 / 100; y < shot.height() * 85 / 100; ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const bool lit = shot(x, y).colour() != Col::black;
        // Tests the centre of each pixel and leaves a margin of one on both sides of the edge.
        // Pixels there count as neither inside nor outside, since the expected edges are cut to
        // whole numbers.
        if (picture.grown(-1).contains({x + 0.5, y + 0.5})) {
          ++inside;
          lit_inside += lit;
        } else if (!picture.grown(1).contains({x + 0.5, y + 0.5})) {
          ++outside;
          lit_outside += lit;
        }
      }
    }
    EXPECT_EQ(lit_outside, 0) << named << " of " << outside;
    // A tenth may be black, as the picture can have dark parts of its own. The strict comparison
    // also fails if no pixel inside was counted.
    EXPECT_GT(lit_inside, inside * 0.9) << named;
  }
}

}  // namespace
}  // namespace mv
