// `morvane-lab bench`: the figures that the game's speed is judged by.

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "actors/creatures/entity.h"
#include "core/chance.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "effects/particles.h"
#include "effects/walls.h"
#include "floorgen/generator.h"
#include "lab/commands.h"
#include "lab/driver.h"
#include "lab/report.h"
#include "lab/robot.h"
#include "runtime/graphics/graphics.h"
#include "runtime/particles/particles.h"
#include "runtime/runtime.h"
#include "runtime/world/instances.h"

namespace mv::lab {
namespace {

using Samples = std::vector<double>;

template <class Work>
double milliseconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Needs at least one sample, or it divides zero by zero.
double mean(const Samples& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// Sorts its own copy and rounds the index down: of 30 samples the 50th percentile is index 29 * 50
// / 100 = 14. There must be a sample, because the size is unsigned and 0 - 1 would wrap round.
double percentile(Samples samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

/// A line of the process's status, in megabytes; 0 where the system keeps no such file.
double memory_mb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // `field` must include the colon, as in "VmRSS:", because words are parted by white space
    // only; the number is the next word.
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

/// The game with a folder of its own to save in, so that measuring takes no player's slot.
class Measured {
 public:
  explicit Measured(rt::VideoBackend video, rt::WindowSize window = {})
      : game(options(video, window)) {}
  ~Measured() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  rt::RuntimeOptions options(rt::VideoBackend video, rt::WindowSize window) const {
    std::filesystem::create_directories(folder_);
    rt::RuntimeOptions options = bench_options(video);
    options.storage = folder_;
    options.window = window;
    return options;
  }

  // Must stay declared before `game`: members are initialised in the order of declaration, and
  // `options` uses this path while `game` is being built. The clock count gives runs begun at
  // different moments different folders.
  std::filesystem::path folder_ = std::filesystem::absolute(
      fmt::format("morvane-bench-{}", std::chrono::steady_clock::now().time_since_epoch().count()));

 public:
  Driver game;
};

/// Times frames of ordinary play: the robot's, without loading, the inventory or game over.
Samples time_play(Driver& game, std::size_t frames, const std::function<void()>& finish) {
  constexpr int loading_fade_frames = 150;
  game.wait(loading_fade_frames);
  Robot robot(1);
  Samples samples;
  // Counts samples, not frames played: frames in a menu or a loading screen still run, but the
  // loop goes on until enough others have been timed.
  while (samples.size() < frames) {
    // The robot decides outside the timed part, so its own work is not charged to the game.
    for (const rt::Event& event : robot.next_events()) game.runtime().push(event);
    const double time = milliseconds_of([&] {
      game.wait();
      // Inside the timed part, so that a caller that draws can have the frame's drawing finished
      // before the clock stops.
      finish();
    });
    if (on_floor() && !flow().inventory_enabled && !flow().time_halt) samples.push_back(time);
  }
  return samples;
}

void change_floor(Driver& game, Exit exit) {
  floor_changer().Transition_Player(exit);
  game.until("floor");
}

/// One plain textured pass over the whole window.
double time_blit() {
  // Each sample times ten passes and one pixel read. The read makes the clock wait for the
  // drawing, and dividing by ten spreads its cost.
  constexpr int passes = 10;
  rt::Surface picture = rt::gfx().make_surface(rt::gfx().window_size());
  picture.clear(Col::teal, 1);
  const rt::Surface canvas = rt::gfx().make_surface(picture.size());
  const auto target = rt::gfx().target(canvas);
  const auto blit = [&] {
    for (int pass = 0; pass < passes; ++pass) rt::gfx().draw_surface(picture);
    canvas.pixel({});
  };
  Samples times;
  while (times.size() < 30) times.push_back(milliseconds_of(blit) / passes);
  return percentile(times, 50);
}

void measure_drawing(Json& figures) {
  // Optional, so that the game can be built inside the timed function and still live on for the
  // measurements after it.
  std::optional<Measured> measured;
  figures["start_ms"] = milliseconds_of([&] {
    measured.emplace(rt::VideoBackend::offscreen).game.until("title");
    measured->game.wait();
  });
  Driver& game = measured->game;
  game.start_class("Warrior");

  // Reading a pixel back waits for everything drawn before it.
  rt::Surface fence;
  const auto finish = [&] {
    // Made at the first call and kept, so only the first frame's time includes making it.
    if (!fence.exists()) fence = rt::gfx().make_surface(1, 1);
    fence.clear();
    fence.pixel({});
  };
  Samples draw_calls;
  figures["frame_ms"] = percentile(time_play(game, 400,
                                             [&] {
                                               finish();
                                               draw_calls.push_back(rt::gfx().draw_calls());
                                             }),
                                   50);
  figures["draw_calls"] = static_cast<int>(percentile(draw_calls, 50));

  // Comes before the memory figure, so that the peak takes in the loading of several floors.
  for (int change = 0; change < 5; ++change) change_floor(game, Exit::stairs_down);
  figures["peak_mb"] = memory_mb("VmHWM:");
  figures["blit_ms"] = time_blit();
}

/// In a small window: a leak shows there just as well, and 200 loading screens pass quickly.
void measure_growth(Json& figures) {
  constexpr int settled = 20;
  constexpr int changes = 200;
  Measured measured(rt::VideoBackend::offscreen, {200, 120});
  measured.game.start_class("Warrior");
  double settled_mb = 0;
  for (int change = 0; change < changes; ++change) {
    // The baseline is read before the change with index 20, so memory taken up by the first twenty
    // does not count as growth and the figure covers the other 180.
    if (change == settled) settled_mb = memory_mb("VmRSS:");
    // Five floors down, then five up, over and over, so the depth does not climb with the number
    // of changes.
    change_floor(measured.game, change % 10 < 5 ? Exit::stairs_down : Exit::stairs_up);
  }
  // From 200 MB to 206 MB is 3 percent.
  figures["growth_percent"] = (memory_mb("VmRSS:") / settled_mb - 1) * 100;
}

void measure_generation(Json& figures) {
  Samples floors;
  // The seeds are the same in every run, so two runs time the same requests. Of 2000 sorted times
  // the 99th percentile is index 1999 * 99 / 100 = 1979.
  for (int seed = 0; seed < 2000; ++seed) {
    floors.push_back(milliseconds_of([&] { generate_floor({.seed = seed, .floor_level = 5}); }));
  }
  figures["floor_ms"] = mean(floors);
  figures["floor_p99_ms"] = percentile(floors, 99);
}

// Runs without a video backend and passes an empty `finish`, so that the times are those of the
// game's steps and not of drawing.
void measure_logic(Json& figures) {
  Measured measured(rt::VideoBackend::none);
  measured.game.start_class("Warrior");
  Samples changes;
  for (int change = 0; change < 4; ++change) {
    changes.push_back(milliseconds_of([&] { change_floor(measured.game, Exit::stairs_down); }));
  }
  figures["floor_change_ms"] = mean(changes);
  figures["step_ms"] = mean(time_play(measured.game, 6000, [] {}));
}

/// Leaves the player alone on a floor without walls, where nothing is culled.
void clear_the_floor() {
  // Tile, mask and `MPGrid` are cleared together, so that they agree about each cell.
  for (const Cell cell : whole_floor.grown(-1)) {
    dungeon().tiles[Layer::wall][cell] = Tile::none;
    dungeon().mask_grid[cell] = 0;
    dungeon().MPGrid.free(cell);
  }
  mask_to_room();
  flow().Dalarm[ControllerAlarm::cull] = DeltaAlarms::idle;
  player_entity()->move_to(centre_of({border_depth, border_depth}));
}

/// Demons against undead, none of whom may die.
double time_crowd(int creatures) {
  constexpr int particles = 2000;
  constexpr double room_for_each = 20;
  constexpr std::size_t warm_up = 300;
  Measured measured(rt::VideoBackend::none);
  measured.game.start_class("Warrior");
  clear_the_floor();

  const Vec2 middle = corner_of({room_width_height / 2, room_width_height / 2});
  // Grows with the square root of the number, which keeps the crowd equally dense: 200 creatures
  // give a reach of about 141, 400 give 200. Otherwise the two crowd figures would differ in
  // crowding as well as in size.
  const double reach = std::sqrt(creatures) * room_for_each / 2;
  for (int count = 0; count < creatures; ++count) {
    rt::spawn(count % 2 == 0 ? Obj::skeleton : Obj::fiend, middle + scatter(reach));
  }
  Samples frames;
  while (frames.size() < warm_up + 600) {
    // Health and particles are topped up before the clock starts, so every timed frame begins with
    // a full load.
    for (entity& creature : rt::instances_of<entity>()) creature.Estat[Stat::health] = 100;
    Pburst(psys_above, Rect::around(middle, {reach, reach}), Fx::death_smoke,
           std::max(particles - PS(psys_above).count(), 0));
    frames.push_back(milliseconds_of([&] { measured.game.wait(); }));
  }
  // Leaves out the first 300 frames and averages the 600 after them.
  return mean({frames.begin() + warm_up, frames.end()});
}

}  // namespace

void run_benchmarks() {
  Json figures;
  // Goes first because "VmHWM:" is the highest memory use of the whole process so far; after the
  // other measurements it would include theirs.
  measure_drawing(figures);
  measure_growth(figures);
  measure_generation(figures);
  measure_logic(figures);
  figures["crowd_200_ms"] = time_crowd(200);
  figures["crowd_400_ms"] = time_crowd(400);
  print(figures);
}

}  // namespace mv::lab
