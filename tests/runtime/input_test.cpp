/*
 * Checks what input() reports once queued events have gone through a frame. The fixture pushes
 * events in order and then runs one frame, so the expectations that follow see the state it left.
 * Presses and releases last one frame while held keys and positions carry over, so the order of
 * frames within a test matters.
 */
#include "runtime/input/input.h"

#include <gtest/gtest.h>

#include "runtime/host/host.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

class InputTest : public testing::Test {
 protected:
  void frame_with(std::initializer_list<Event> events) {
    for (const Event& event : events) runtime.push(event);
    runtime.frame();
  }

  Runtime runtime;
};

TEST_F(InputTest, ATapWithinOneFrameShowsForExactlyThatFrame) {
  frame_with({KeyEvent{Key::e, true}, KeyEvent{Key::e, false}, MouseButtonEvent{.down = true},
              MouseButtonEvent{.down = false}, WheelEvent{-1}});
  EXPECT_TRUE(input().pressed(Key::e) && input().released(Key::e) && input().any_key_pressed());
  EXPECT_FALSE(input().held(Key::e));
  EXPECT_TRUE(input().mouse().pressed() && input().mouse().released() && input().wheel_down());

  frame_with({});
  EXPECT_FALSE(input().any_key_pressed() || input().any_key_released());
  EXPECT_FALSE(input().mouse().pressed() || input().wheel_down());
}

TEST_F(InputTest, AHeldKeyIsPressedOnceAndLetGoWithTheFocus) {
  frame_with({KeyEvent{Key::w}});
  // A second press without a release between, as a repeating keyboard sends, leaves the key held
  // but does not count as pressed again.
  frame_with({KeyEvent{Key::w}});
  EXPECT_TRUE(input().held(Key::w));
  EXPECT_FALSE(input().pressed(Key::w));

  frame_with({FocusEvent{false}});
  EXPECT_TRUE(host().is_paused());
  EXPECT_TRUE(input().released(Key::w));
  EXPECT_FALSE(input().any_key_held());
}

TEST_F(InputTest, ARemappedKeyActsOnlyAsItsNewSelf) {
  frame_with({KeyEvent{Key::a}});
  input().map_key(Key::a, Key::left);
  // The key was already down when the mapping changed, so it is let go and pressed again to arrive
  // as left.
  frame_with({KeyEvent{Key::a, false}, KeyEvent{Key::a}});
  EXPECT_TRUE(input().pressed(Key::left));
  EXPECT_FALSE(input().held(Key::a));
}

TEST_F(InputTest, FingersAreApartAndStayWhereTheyLift) {
  using enum TouchEvent::Phase;
  // The third finger's number is one past the last pointer and is ignored. Finger 0 also acts as
  // the mouse, as the next frame shows.
  frame_with({TouchEvent{0, {10, 20}, down}, TouchEvent{1, {900, 20}, down},
              TouchEvent{Input::pointer_count, {}, down}});
  frame_with({TouchEvent{0, {15, 25}, move}, TouchEvent{1, {950, 30}, up}});
  EXPECT_TRUE(input().mouse().held());
  EXPECT_EQ(input().mouse().gui_position(), (Vec2{15, 25}));
  EXPECT_TRUE(input().pointer(1).released());
  EXPECT_EQ(input().pointer(1).gui_position(), (Vec2{950, 30}));
  EXPECT_FALSE(input().pointer(-1).held() || input().pointer(Input::pointer_count).held());
}

TEST_F(InputTest, APadHasADeadZoneAndTriggersAndRestsOnceUnplugged) {
  const Pad& pad = input().pad(1);
  input().set_dead_zone(1, 0.2);
  frame_with({PadPlugEvent{.pad = 1}, PadAxisEvent{1, PadAxis::left_x, 0.19},
              PadAxisEvent{1, PadAxis::left_y, -1}, PadAxisEvent{1, PadAxis::right_trigger, 0.55}});
  // The 0.19 is within the dead zone of 0.2 and reads as 0, while -1 comes through whole.
  EXPECT_EQ(pad.left_stick(), (Vec2{0, -1}));
  EXPECT_TRUE(pad.pressed(PadButton::right_trigger) && pad.any_pressed());

  // A trigger pressed at 0.55 is still held at 0.45, so small wavering about the middle does not
  // let it go.
  frame_with({PadAxisEvent{1, PadAxis::right_trigger, 0.45}});
  EXPECT_TRUE(pad.held(PadButton::right_trigger));

  // The button event comes after the unplugging in the same frame and must not count.
  frame_with({PadPlugEvent{.pad = 1, .connected = false}, PadButtonEvent{1, PadButton::a}});
  EXPECT_EQ(pad.axis_count(), 0);
  EXPECT_EQ(pad.left_stick(), Vec2{});
  EXPECT_FALSE(pad.held(PadButton::right_trigger) || pad.held(PadButton::a));
}

TEST(InputNames, AreSdlsAndNeedNoWindow) {
  // A real key that the game has no name for gives Key::other, while an unknown name gives
  // nullopt.
  const std::pair<const char*, std::optional<Key>> keys[] = {
      {"W", Key::w},         {"7", Key::digit_7},           {"Backspace", Key::backspace},
      {"F11", Key::f11},     {"Left Ctrl", Key::control},   {"Return", Key::enter},
      {"Home", Key::home},   {"Keypad +", Key::numpad_add}, {"Keypad 3", Key::numpad_3},
      {"Space", Key::space}, {"CapsLock", Key::other},      {"Wibble", std::nullopt},
  };
  for (const auto& [name, key] : keys) EXPECT_EQ(key_named(name), key) << name;
  EXPECT_EQ(pad_button_named("rightshoulder"), PadButton::right_bumper);
  EXPECT_EQ(pad_axis_named("righttrigger"), PadAxis::right_trigger);
  EXPECT_EQ(pad_button_named("leftx"), std::nullopt);
}

}  // namespace
}  // namespace rt
