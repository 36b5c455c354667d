// The real window's path from SDL's events to ours, on SDL's driver that needs no display.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

class WindowTest : public testing::Test {
 protected:
  // Runs in the initialiser of `runtime`, so both variables are set before SDL starts. The second
  // lets pads be heard while the window has no focus.
  static RuntimeOptions options() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    return {.window = WindowSize{500, 300}, .video = VideoBackend::window};
  }

  // SDL copies the event into its queue, so the frame meets it on the same path as a real one.
  void frame_with(SDL_Event event) {
    SDL_PushEvent(&event);
    runtime.frame();
  }

  Runtime runtime{options()};
};

TEST_F(WindowTest, ThePointerIsScaledWithTheFrameOverTheWindowOrBetweenItsBarsInFullScreen) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(window, 1200, 600);
  frame_with({.motion = {.type = SDL_MOUSEMOTION, .x = 240, .y = 60}});
  // Each axis is scaled by itself: 240 * 500 / 1200 = 100 and 60 * 300 / 600 = 30.
  EXPECT_EQ(input().mouse().gui_position(), (Vec2{100, 30}));

  // The driver's screen is 1024x768: the frame shows 1024x614 between bars of 77.
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Half of 1024 across is half of 500, and the first row below the upper bar is row 0 of the
  // frame.
  frame_with({.motion = {.type = SDL_MOUSEMOTION, .x = 512, .y = 77}});
  EXPECT_EQ(input().mouse().gui_position(), (Vec2{250, 0}));
}

TEST_F(WindowTest, TheGameTakesTheWindowsFocusAsItIsWithoutWaitingForAnEvent) {
  runtime.frame();
  const bool focused =
      (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  // The driver decides whether the window has the focus, so SDL's own flag is the measure here and
  // not a fixed answer.
  EXPECT_EQ(host().has_focus(), focused);
}

TEST_F(WindowTest, ALetterOfAnotherScriptGoesByItsPlace) {
  // SDL's code for a letter is its Unicode number. This one matches no Latin key, so the scancode,
  // the place on the keyboard, has to decide.
  constexpr SDL_Keycode cyrillic_tse = 0x446;
  frame_with({.key = {.type = SDL_KEYDOWN,
                      .state = SDL_PRESSED,
                      .keysym = {.scancode = SDL_SCANCODE_W, .sym = cyrillic_tse}}});
  EXPECT_TRUE(input().pressed(Key::w));
}

TEST_F(WindowTest, APadMayComeAndGo) {
  runtime.frame();
  int number = 0;
  while (input().pad(number).connected()) ++number;  // real ones come first
  // Taken while nothing is plugged in; the same reference must follow the pad as it comes and
  // goes.
  const Pad& pad = input().pad(number);

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                               SDL_CONTROLLER_AXIS_MAX, pad_button_kinds, 0);
  runtime.frame();
  ASSERT_TRUE(pad.connected());
  EXPECT_EQ(pad.axis_count(), pad_axis_kinds);

  // SDL finds only joysticks already opened by this call, so the frame above must have taken up
  // the new device.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
  runtime.frame();
  EXPECT_TRUE(pad.pressed(PadButton::start));
  EXPECT_EQ(pad.right_stick(), (Vec2{0, -1}));

  SDL_JoystickDetachVirtual(device);
  runtime.frame();
  // The button was never released; losing the pad has to let go of it.
  EXPECT_FALSE(pad.connected() || pad.held(PadButton::start));
}

/// The size the window opens with.
Vec2 opened_size(WindowSize wanted) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const Runtime runtime({.window = wanted, .video = VideoBackend::window});
  return host().window_size();
}

TEST(WindowSizeTest, AWindowLargerThanTheDesktopKeepsItsShapeWithinTheUsableArea) {
  EXPECT_EQ(opened_size({1000, 600}), (Vec2{1000, 600}));

  const Vec2 fitted = opened_size({8000, 4800});
  // The `Runtime` inside `opened_size` is gone by now, so SDL's video is started again to ask for
  // the desktop's room.
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Rect room{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &room), 0);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_TRUE(fitted.x <= room.w && fitted.y <= room.h) << fitted.x << "x" << fitted.y;
  EXPECT_NEAR(fitted.x / fitted.y, 5.0 / 3, 0.01);
}

}  // namespace
}  // namespace rt
