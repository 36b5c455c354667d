/*
 * Checks what surrounds the game's world: events, prompts, clock, seeds, frame rate, other
 * programs and failures at the start. Where a `Runtime` is needed, the test builds its own, pushes
 * events or scripted answers into it and runs frames to deliver them. `host()` answers for the
 * `Runtime` built last among those alive. The pacer and the child processes are tried without one.
 */
#include "runtime/runtime.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "folders.h"
#include "runtime/audio/sounds.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/host/pacer.h"
#include "runtime/platform/child_process.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener : Instance {
  static constexpr ObjectId object{0};

  void on_async(const AsyncEvent& event) override { heard.push_back(event); }
  void on_game_end() override { ++game_ends; }

  std::vector<AsyncEvent> heard;
  int game_ends = 0;
};

// The number has to be declared before the class is bound to it, and both come before the spawn.
// Call it with a `Runtime` alive.
Listener& make_listener() {
  object_types().declare({.id = Listener::object, .name = "listener"});
  object_types().bind<Listener>();
  return spawn<Listener>();
}

TEST(Runtime, InstancesHearOfPadsPromptsAndTheWindowClosing) {
  Runtime runtime;
  const Listener& listener = make_listener();
  // Both prompts stay open until an answer is scripted, so the two frames below bring the pad's
  // event alone.
  host().ask_text("Cancelled", "");
  const int request = host().ask_text("Name?", "");
  runtime.push(PadPlugEvent{.pad = 2});
  runtime.run_frames(2);
  ASSERT_EQ(listener.heard.size(), 1U);
  EXPECT_EQ(listener.heard[0].kind, AsyncEvent::Kind::pad_discovered);
  EXPECT_EQ(listener.heard[0].pad, 2);

  // Answers go to the prompts in the order of asking: this one cancels the first, the next fills
  // in the second, and one frame delivers both.
  runtime.scripted_dialogs().answer(std::nullopt);
  runtime.scripted_dialogs().answer("Brannoc");
  runtime.frame();
  ASSERT_EQ(listener.heard.size(), 3U);
  EXPECT_FALSE(listener.heard[1].accepted);
  EXPECT_EQ(listener.heard[2].request, request);
  EXPECT_EQ(listener.heard[2].text, "Brannoc");

  runtime.push(QuitEvent{});
  // Returns because the event pushed above ends the loop.
  runtime.run();
  EXPECT_EQ(listener.game_ends, 1);
}

TEST(Runtime, TheFixedClockAndTheSeedsRepeat) {
  Runtime runtime({.fixed_fps = 50, .seed = 7});
  host().set_frame_cap(9999);
  host().set_milliseconds(1000);
  runtime.run_frames(25);
  // 25 frames of 1000 / 50 = 20 ms add 500 to the 1000 set above, whatever the cap and however
  // long the frames really took.
  EXPECT_DOUBLE_EQ(host().milliseconds(), 1500);
  EXPECT_DOUBLE_EQ(host().frame_seconds(), 0.02);
  EXPECT_EQ(host().fps(), 50);

  // The first seed handed out is the one from the options; later ones are derived from it.
  EXPECT_EQ(host().fresh_seed(), 7);
  {
    // Takes over `host()` until the end of the block, after which the outer one goes on with its
    // own row of seeds.
    const Runtime inner({.seed = 8});
    EXPECT_EQ(host().fresh_seed(), 8);
  }
  const std::int64_t second = host().fresh_seed();
  EXPECT_NE(second, 7);
  const Runtime again({.seed = 7});
  // Skips the 7 that comes first, so that the second seed of each row is compared.
  host().fresh_seed();
  EXPECT_EQ(host().fresh_seed(), second);
}

TEST(Runtime, ALiftedCapWaitsForTheDisplayExceptWhileLoading) {
  const struct {
    std::optional<double> display;
    double cap;
    bool loading;
    int rate;
  } cases[] = {
      {144, 60, false, 60},  {60, 30, true, 30},     {75, 9999, false, 75},
      {{}, 9999, false, 60}, {60, 9999, true, 9999}, {{}, 9999, true, 9999},
      {60, 60, false, 60},   {50, 60, false, 50},    {{}, 0, false, 1},
  };
  // The limit is the smaller of the cap and the display's rate, with 60 where that rate is
  // unknown, and at least 1: a cap of 60 on a display of 50 gives 50, a cap of 0 gives 1. Only a
  // cap of 9999 while loading goes past the display.
  for (const auto& [display, cap, loading, rate] : cases) {
    Pacer pacer(std::nullopt, display);
    pacer.cap = cap;
    pacer.loading = loading;
    EXPECT_EQ(nearest_int(pacer.rate_limit()), rate) << cap;
    EXPECT_EQ(pacer.follows_display(), rate != 9999) << cap;
  }
}

TEST(Runtime, ANumberPromptFallsBackOnItsSuggestionAndAFatalErrorIsShown) {
  Runtime runtime;
  // The first is a number; the second has words after it and the third is too large for an int, so
  // both give way to the suggestion. The fourth question below finds no answer left and does the
  // same.
  for (const char* typed : {"-12", "12 goblins", "99999999999"}) {
    runtime.scripted_dialogs().answer(typed);
  }
  for (const int expected : {-12, 5, 5, 5})
    EXPECT_EQ(host().dialogs().ask_number("?", 5), expected);

  EXPECT_THROW(fatal_error("Broken."), FatalError);
  EXPECT_THAT(runtime.scripted_dialogs().messages(), ElementsAre("Broken."));
}

TEST(Runtime, AnotherProgramGetsItsArgumentsUntouchedByAnyShell) {
  const auto output_of = [](std::vector<std::string> arguments) {
    platform::ChildProcess child(std::move(arguments));
    while (!child.has_ended()) continue;
    return child.output();
  };
  // The quotes, the star and the `$(id)` come back as they were sent, for no shell reads them. The
  // line break that echo adds is taken off the output.
  EXPECT_EQ(output_of({"echo", "$(id); 'a' \"b\" *"}), "$(id); 'a' \"b\" *");
  // Ending with a failure and not starting at all look alike to the caller: no output.
  EXPECT_EQ(output_of({"false"}), std::nullopt);
  EXPECT_EQ(output_of({"no-such-program"}), std::nullopt);
}

/// Whether the process has ended: gone, or left for its new parent to reap.
bool has_ended(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string number, name, state;
  // The file holds the number, the name in brackets and the state, in that order, and cannot be
  // read once the process is gone. Reading by words suits a name without spaces, such as that of
  // sleep.
  return !(stat >> number >> name >> state) || state == "Z";
}

TEST(Runtime, AnotherProgramEndsWithItsOwnerHoweverTheOwnerEnds) {
  // SIGKILL cannot be caught, so no destructor or handler of the owner gets to run; the program
  // must end all the same.
  for (const int signal : {SIGTERM, SIGKILL}) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
      platform::ChildProcess child({"sleep", "600"});
      const pid_t id = child.id();
      // The number goes to the test through the pipe. `_exit` keeps this copy of the test program
      // from running the exit work of the original.
      if (write(ends[1], &id, sizeof id) != sizeof id) _exit(1);
      while (true) pause();
    }
    // With this end left open here, the read below could wait forever if the owner died before
    // writing.
    close(ends[1]);
    pid_t program = 0;
    ASSERT_EQ(read(ends[0], &program, sizeof program), sizeof program);
    close(ends[0]);
    // To `kill`, zero or a negative number would mean a whole group of processes.
    ASSERT_GT(program, 0);
    kill(owner, signal);
    waitpid(owner, nullptr, 0);
    // The program ends a little after its owner, so this looks for up to 500 * 10 ms = 5 seconds.
    for (int look = 0; look < 500 && !has_ended(program); ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(has_ended(program)) << strsignal(signal);
    if (!has_ended(program)) kill(program, SIGKILL);
  }
}

TEST(Runtime, BadConditionsAreToldInASentence) {
  const test::TemporaryFolder empty;
  EXPECT_THAT([&] { Runtime({.assets = empty.path()}); },
              ThrowsMessage<StartupError>(HasSubstr("sprites.json")));
  ASSERT_TRUE(write_file(empty.path() / "sounds.json", R"({"sounds": [{"number": "one"}]})"));
  EXPECT_THAT([&] { load_sounds(empty.path()); },
              ThrowsMessage<StartupError>(HasSubstr("sounds.json")));

  // Without these SDL finds no display server, nor a driver chosen by name. They stay unset for
  // the rest of the process.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    unsetenv(name);
  }
  EXPECT_THAT([] { Runtime({.video = VideoBackend::window}); },
              ThrowsMessage<StartupError>(HasSubstr("no display")));
  // The constructor that threw leaves no half-made `Runtime` behind.
  EXPECT_FALSE(Runtime::exists());

  // Besides malformed text, sizes out of range are refused: 699 and 419 are one short of the
  // smallest size, 700x420, which is accepted below.
  for (const char* size : {"800", "800x", "x480", "0x0", "-800x480", "800x480x2", "99999x480",
                           "699x420", "700x419", "8193x480"}) {
    EXPECT_FALSE(parse_window_size(size)) << size;
  }
  EXPECT_EQ(parse_window_size("800x480")->height, 480);
  EXPECT_EQ(parse_window_size("700x420")->width, 700);
}

}  // namespace
}  // namespace rt
