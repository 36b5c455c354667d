#include "core/camera.h"

#include "core/chance.h"
#include "core/display.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "core/objects.h"
#include "core/settings.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr int view_point_size = 10;
constexpr double view_point_range = 16;

// Shares of the remaining distance, per tick.
constexpr double pointer_ease = 0.95;
constexpr double look_ahead_ease = 0.04;
constexpr double scene_ease = 0.05;
constexpr double wobble_ease = 0.03;

constexpr Vec2 lean_gain{0.073, 0.14};
constexpr double look_ahead_ticks = 48;

rt::View& view() { return rt::world().view(); }
Vec2 centring(Vec2 point) { return point - view().size / 2; }
Vec2 to_tenths(Vec2 point) { return rt::nearest(point * 10) / 10; }

/// A view of the whole floor stands at its corner. Following the player, it would lean as far as
/// the pointer lies from its middle, which is most of a floor, and lose the floor.
bool shows_whole_floor() { return view().size == rt::world().room().size; }

/// Whether loading, the slot picture, the whole floor or the wobble has the view this frame.
bool view_is_taken() {
  return flow().show_loading || !flow().meta_pic_saved || shows_whole_floor() ||
         View_Inventory_Wobble();
}

/// Grows with the square of the pointer's distance from the middle.
Vec2 pointer_lean() {
  const Vec2 offset = (dmouse() - view().centre()) * lean_gain;
  return offset * Vec2{std::abs(offset.x), std::abs(offset.y)} * 0.5;
}

void push_wobble_point() {
  camera().view_point_list.push_back(drandom(view_point_range));
  camera().view_point_list.push_back(drandom(view_point_range));
}

Vec2 mean_wobble_offset() {
  const std::deque<double>& points = camera().view_point_list;
  Vec2 sum;
  for (std::size_t i = 2; i < points.size(); i += 2) sum += {points[i], points[i - 1]};
  return sum / view_point_size;
}

}  // namespace

void view_follow(const PlayerMotion& player) {
  if (character().player_dead) return view_follow(Handle<>(rt::first_of(Obj::player)));
  if (view_is_taken() || player.entering) return;

  Vec2& position = view().position;
  const Vec2 centred = centring(player.position);
  if (settings().pointer_look()) {
    position = dlerp(position, centred + pointer_lean(), pointer_ease, time_factor());
  } else {
    const Vec2 ahead = player.step * (look_ahead_ticks * player.speed_share / time_factor());
    position = to_tenths(dlerp(position, centred + ahead, look_ahead_ease, time_factor()));
  }
}

void view_follow(Handle<> target) {
  if (view_is_taken()) return;
  if (!target) return camera().view_target.reset();
  const Vec2 aim = centring(target->position());
  view().position = to_tenths(rt::lerp(view().position, aim, scene_ease * time_factor()));
}

void view_center() {
  if (const rt::Instance* player = rt::first_of(Obj::player)) {
    view().position = camera().viewlock = centring(player->position());
  }
}

void teleport(rt::Instance& self, Vec2 to) {
  self.move_to(to);
  view_center();
}

void View_Inventory_Wobble_Init() {
  camera().view_point_list.clear();
  for (int point = 0; point <= view_point_size; ++point) push_wobble_point();
}

bool View_Inventory_Wobble() {
  if (!flow().inventory_enabled) return false;
  for (int tick = 0; tick < timing().ITF_update; ++tick) {
    const Vec2 aim = camera().viewlock + mean_wobble_offset();
    view().position = dlerp(view().position, aim, wobble_ease, inde_time_factor());
    push_wobble_point();
    std::deque<double>& points = camera().view_point_list;
    points.erase(points.begin(), points.begin() + 2);
  }
  return timing().ITF_update > 0;
}

Vec2 dmouse(int pointer) {
  if (rt::host().os() == rt::Os::windows) pointer = 0;
  const Vec2 gui = rt::input().pointer(pointer).gui_position();
  return view().position + gui * view().size / display().size();
}

}  // namespace mv
