// The core's services that need a running game.

#include <gmock/gmock.h>

#include "asset_numbers.h"
#include "core/camera.h"
#include "core/controls.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "core/grids/level_grid.h"
#include "core/gui_layout.h"
#include "core/registry.h"
#include "core/running_core.h"
#include "core/sound.h"
#include "runtime/host/dialogs.h"
#include "runtime/input/input.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

using rt::audio;
using testing::ElementsAre;
using Core = RunningCore;

TEST_F(Core, TheLayoutTableOfA1200By720Window) {
  // The table is worked out from the current display, so the new size has to be in place before
  // precal_draw runs.
  run_state<Display>() = Display({1200, 720});
  precal_draw();
  const std::pair<Gui, double> entries[] = {{Gui::gold_y, 120},
                                            {Gui::gold_x, 1194},
                                            {Gui::cell_pitch_x, 102},
                                            {Gui::top_arrow_yscale, 1.2},
                                            {Gui::bottom_arrow_yscale, -1.2},
                                            {Gui::half_cell, 9},
                                            {Gui::half_cell_width, 54},
                                            {Gui::map_frame_width, 420}};
  for (const auto& [entry, value] : entries) {
    EXPECT_DOUBLE_EQ(PCD[entry], value) << static_cast<int>(entry);
  }
}

TEST_F(Core, FloorStateGoesWithItsControllerEvenWhenTheNextOverlaps) {
  // Held by pointer so that it can be ended while the newer scope still lives, as when two floors
  // overlap.
  auto old_floor = std::make_unique<FloorScope>();
  flow().show_loading = false;
  const FloorScope new_floor;
  EXPECT_TRUE(flow().show_loading);
  // A mark on the new floor's state. Were the old scope to clear the state as it goes, this would
  // be lost.
  flow().time_halt = true;
  old_floor.reset();
  EXPECT_TRUE(flow().time_halt);
}

TEST_F(Core, OneDeltaAlarmFiresAStepAndHigherSlotsWait) {
  struct Listener : rt::Instance {
    void on_user_event(int number) override { fired.push_back(number); }
    std::vector<int> fired;
  } listener;
  DeltaAlarms alarms = Delta_Alarm_Init();
  alarms[2] = 0;
  alarms[5] = 1;
  Delta_Alarm_Step(listener, alarms);
  // Slot 2 stood at 0 and fired, which ended the step, so slot 5 hasn't counted down yet. The two
  // steps after this are enough for it to run out and fire.
  EXPECT_EQ(alarms[5], 1);
  Delta_Alarm_Step(listener, alarms);
  Delta_Alarm_Step(listener, alarms);
  EXPECT_THAT(listener.fired, ElementsAre(2, 5));
}

TEST_F(Core, TheCollectorFreesNewestFirstAndOnlyOnce) {
  std::string freed;
  // The letter is captured by value, since the parameter is gone by the time the collector calls
  // the function; the text is shared by reference.
  const auto letter = [&](char name) { return add_garbage([&, name] { freed += name; }); };
  letter('a');
  const Registration forgotten = letter('b');
  const Registration early = letter('c');
  letter('d');
  // A handle that doesn't own the grid: it expires once the collector has freed it.
  const auto grid = dsg_grid_create(2, 2);

  ungarbage(forgotten);
  garbage(early);
  // The second call finds nothing left to free, so c appears once.
  garbage(early);
  EXPECT_FALSE(grid.expired());
  Garbage_Collector();
  // c was freed early and b was withdrawn, which leaves d and a, the newer first.
  EXPECT_EQ(freed, "cda");
  EXPECT_TRUE(grid.expired());
}

TEST_F(Core, TwoFatalReportsShowOneBox) {
  GridArray small = grid_array_create(2, 2, 3);
  // The arrays have 3 and 6 grids, so the copy is refused and reports an error. That is the first
  // of the two reports: both reach the log, but one box is shown and the runtime stops.
  grid_array_set_grid_region(small, grid_array_create(2, 2, 6), {0, 0, 1, 1}, {});
  MV_Error("again", Severity::fatal);
  EXPECT_THAT(errors().Error_Log,
              ElementsAre("Copied source and destination grid arrays not equal.", "again"));
  EXPECT_EQ(runtime.scripted_dialogs().messages().size(), 1U);
  EXPECT_FALSE(runtime.running());
}

// Moves the sound clock on first, so that DJ sees where the fades have got to by then.
void let_music_play(double seconds) {
  audio().advance(seconds);
  DJ();
}

TEST_F(Core, AChaseTakesOverTheMusicAndGivesItBack) {
  Play_Background_Music(Snd::dungeon_music);
  let_music_play(1);
  Play_Music(Snd::chase_music);
  Pause_Background_Music();
  // Long enough for the background track to fade and be paused. A shorter wait could look at it in
  // the middle of the change.
  let_music_play(5.1);
  EXPECT_TRUE(audio().is_paused(music().back_song_index));

  const rt::VoiceId chase = music().over_song_index;
  End_Music();
  let_music_play(3);
  // The chase begins again while its old voice is still fading. That same voice must climb back to
  // full gain, which is why its number was kept above.
  Play_Music(Snd::chase_music);
  let_music_play(3.1);
  EXPECT_EQ(audio().gain(chase), 1);

  End_Music();
  Resume_Background_Music();
  let_music_play(5.1);
  EXPECT_FALSE(audio().is_playing(Snd::chase_music));
  EXPECT_EQ(audio().gain(music().back_song_index), 1);
}

TEST_F(Core, TheBackgroundTrackPlaysOnRestartsAfterADeathAndEndsAChase) {
  Play_Background_Music(Snd::dungeon_music);
  const rt::VoiceId first = music().back_song_index;
  Play_Background_Music(Snd::dungeon_music);
  EXPECT_EQ(music().back_song_index, first);

  // Silences all sound while the record of the background track still names the old voice. Playing
  // the same track must notice that it has stopped and start it again.
  audio().stop_all();
  Play_Background_Music(Snd::dungeon_music);
  EXPECT_TRUE(audio().is_playing(Snd::dungeon_music));

  Play_Music(Snd::chase_music);
  // A different background track has to end both the chase and the old background within the 0.3
  // seconds.
  Play_Background_Music(Snd::deep_dungeon_music);
  let_music_play(0.3);
  EXPECT_FALSE(audio().is_playing(Snd::chase_music));
  EXPECT_FALSE(audio().is_playing(Snd::dungeon_music));
}

TEST_F(Core, MusicOffLeavesTheEffectsOn) {
  settings().SETTING[Setting::music_off] = 1;
  Play_Background_Music(Snd::dungeon_music);
  // The setting stays on for this call as well: it holds back the music but not a sound effect.
  Saudio_play_sound(Snd::clang_snd);
  EXPECT_FALSE(audio().is_playing(Snd::dungeon_music));
  EXPECT_TRUE(audio().is_playing(Snd::clang_snd));
}

TEST_F(Core, OnlyATouchScreenTapsWithASecondFingerAndNeverOnAnEdge) {
  rt::world().view().size = view_size;
  // The touch is given in display coordinates and the boxes in view coordinates, so the middle of
  // one is the middle of the other.
  rt::input().apply(rt::TouchEvent{.pointer = 1, .position = display().size() / 2});
  const Vec2 finger = view_size / 2;
  const Rect box = Rect::around(finger, {5, 5});
  EXPECT_EQ(tap_box(box), std::nullopt);

  settings().os_base = Platform::touch;
  EXPECT_EQ(tap_box(box), 1);
  // The finger lies exactly on this box's corner, which is no tap. The range check below, made in
  // display coordinates, does count its edge.
  EXPECT_EQ(tap_box(Rect::between(finger, view_size)), std::nullopt);
  EXPECT_TRUE(range_box(Rect::between(display().size() / 2, display().size())));
}

TEST_F(Core, ADeviceWithTooManyAxesIsNoGamepad) {
  // The same pad is plugged in twice. With 12 axes it must also lose the place it won with 6.
  for (const int axes : {6, 12}) {
    rt::input().apply(rt::PadPlugEvent{.pad = 2, .axes = axes});
    gamepad_device_get_state(2);
    EXPECT_EQ(controls().plug, axes == 6 ? 2 : Controls::no_pad);
    EXPECT_EQ(controls().controller_enabled, axes == 6);
  }
}

TEST_F(Core, TheCameraWaitsForTheFloorThenLeansToThePointer) {
  rt::View& view = rt::world().view();
  view.size = view_size;
  const PlayerMotion standing{.position = {500, 500}};
  // The floor is still loading, so the view has to stay where it is.
  view_follow(standing);
  EXPECT_EQ(view.position, Vec2{});

  flow().show_loading = false;
  flow().meta_pic_saved = true;
  // The pointer is at the right edge and at half height, so the view leans along x alone.
  rt::input().apply(rt::MouseMoveEvent{{display().dw, display().dh / 2}});
  for (int step = 0; step < 10; ++step) view_follow(standing);
  EXPECT_NEAR(view.centre().x, 520.4, 0.01);
  EXPECT_NEAR(view.centre().y, 500, 0.01);

  rt::Instance& target = rt::spawn(Obj::decend, {});
  camera().view_target = target;
  // The camera still refers to the instance when it goes. The next call has to cope with that and
  // return to the player.
  target.destroy();
  view_follow(camera().view_target);
  EXPECT_TRUE(camera().follows_player());
}

}  // namespace
}  // namespace mv
