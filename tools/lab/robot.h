#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "core/basics.h"
#include "runtime/input/events.h"
#include "runtime/random.h"

namespace mv::lab {

/// Plays by keyboard and mouse. It reads the game as it likes, but changes it only through events.
class Robot {
 public:
  explicit Robot(std::int64_t seed) : random_(seed) {}

  /// What it does in the coming frame.
  std::vector<rt::Event> next_events();

 private:
  /// What it remembers of the floor it is on.
  struct Visit {
    rt::Handle<> hero;
    int frames = 0;
    int frames_to_explore = 0;
    std::optional<rt::Cell> destination;
    std::vector<rt::Cell> route;  ///< the next cell is at the back
    rt::Handle<> quarry;
    int frames_on_quarry = 0;
    std::set<rt::Handle<>> given_up;
    rt::Vec2 last_position;
    int frames_still = 0;
  };

  void decide();
  void play(const rt::Instance& hero);
  void arrive(const rt::Instance& hero);
  bool pursue(const rt::Instance& hero);
  const rt::Instance* choose_quarry(const rt::Instance& hero) const;
  void travel(const rt::Instance& hero);
  void choose_destination();
  bool head_for(const rt::Instance& hero, rt::Cell goal);
  void get_unstuck();
  void rummage();
  void fidget();

  // Its hands. Each step of the plan takes one frame.
  void walk(rt::Vec2 offset);
  void attack(rt::Vec2 offset);
  void draw_weapon();
  void drag(rt::Vec2 from, rt::Vec2 to, rt::MouseButton button = rt::MouseButton::left);
  void tap(rt::Key key);
  void idle(int frames);
  rt::Vec2 somewhere_in(const rt::Rect& box);

  rt::Random random_;
  Visit visit_;
  std::deque<std::vector<rt::Event>> plan_;
};

}  // namespace mv::lab
