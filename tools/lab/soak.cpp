/*
 * Plays the game without video for a requested number of frames, fed by a robot's events, and
 * prints a summary. Each pass pushes the events, runs one frame, then lets the tally compare the
 * world with what it noted a frame earlier.
 */
#include <nlohmann/json.hpp>

#include "actors/creatures/entity.h"
#include "core/errors.h"
#include "core/progress.h"
#include "lab/commands.h"
#include "lab/driver.h"
#include "lab/report.h"
#include "lab/robot.h"
#include "runtime/runtime.h"
#include "runtime/world/instances.h"

namespace mv::lab {
namespace {

/// Counts what happens, by watching from frame to frame what comes and goes.
class Tally {
 public:
  // Counting uses the lists from the previous call, so watch() must renew them last. A thing that
  // vanishes while on_floor() is false is not counted.
  void observe() {
    if (on_floor()) {
      kills += count_gone(dying_);
      pickups += count_gone(at_hand_);
    }
    const bool over = rt::any_of(Obj::game_over);
    // Only the frame where game_over first appears counts, so a screen that stays for 100 frames
    // is one death.
    deaths += over && !was_over_ ? 1 : 0;
    was_over_ = over;
    watch();
  }

  int deaths = 0;
  int kills = 0;
  int pickups = 0;

 private:
  static int count_gone(const std::vector<Handle<>>& watched) {
    const auto gone = [](Handle<> thing) { return thing.get_even_inactive() == nullptr; };
    return static_cast<int>(std::ranges::count_if(watched, gone));
  }

  // Notes what may be gone by the next call: creatures with health below 1, and items or currency
  // within 20 of the player. Without a player both lists stay empty, so nothing is counted next
  // time.
  void watch() {
    constexpr double reach = 20;
    dying_.clear();
    at_hand_.clear();
    const entity* hero = player_entity();
    if (hero == nullptr) return;
    for (const entity& creature : rt::instances_of<const entity>()) {
      if (!creature.is_player() && creature.Estat[Stat::health] < 1) dying_.emplace_back(creature);
    }
    for (const rt::ObjectId kind : {Obj::item_basic, Obj::currency_basic}) {
      for (const rt::Instance& thing : rt::instances_of(kind)) {
        if (rt::distance(thing.position(), hero->position()) < reach) at_hand_.emplace_back(thing);
      }
    }
  }

  std::vector<Handle<>> dying_;
  std::vector<Handle<>> at_hand_;
  bool was_over_ = false;
};

}  // namespace

void run_soak(const SoakRequest& request) {
  rt::RuntimeOptions options = bench_options(rt::VideoBackend::none);
  // The game and the robot share the one seed.
  options.seed = request.seed;
  Driver game(options);
  game.start_class(request.class_title);

  Robot robot(request.seed);
  Tally tally;
  int frames = 0;
  for (; frames < request.frames && game.runtime().running(); ++frames) {
    for (const rt::Event& event : robot.next_events()) game.runtime().push(event);
    game.runtime().frame();
    tally.observe();
  }
  print({{"frames", frames},
         {"deepest", progress().max_depth},
         {"deaths", tally.deaths},
         {"kills", tally.kills},
         {"pickups", tally.pickups},
         {"errors", errors().Error_Log}});
  // Thrown after printing, so a run cut short still leaves its numbers.
  if (frames < request.frames) throw Failure("the game ended early");
}

}  // namespace mv::lab
