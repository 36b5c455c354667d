#include "render/reticle.h"

#include "asset_numbers.h"
#include "core/display.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/timing.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"
#include "runtime/particles/particles.h"

namespace mv {
namespace {

constexpr double spread = 3;  // HUD units from the pointer to a mark at rest
constexpr double slowest_spring = 0.4;
constexpr double fastest_spring = 0.95;
constexpr double mark_scale = 0.2;

Vec2 pointer() { return rt::input().mouse().gui_position(); }
bool has_mouse() { return settings().os_base == Platform::desktop; }

}  // namespace

void Reticle::Reticle_Init() { marks_.fill(pointer()); }

void Reticle::Reticle_Step() {
  if (!has_mouse()) return;
  for (const Side side : sides) {
    // Not the game's generator: this also runs between the stages of a loading floor.
    const double share = rt::particles().random().real(slowest_spring, fastest_spring);
    const Cell step = cardinal_direction[side];
    const Vec2 rest = pointer() + display().hud(step.x * spread, step.y * spread);
    marks_[side] = dlerp(marks_[side], rest, share, inde_time_factor());
  }
}

void Reticle::Reticle_Draw() const {
  if (!has_mouse()) return;
  const rt::Look look{.scale = display().hud(mark_scale)};
  rt::gfx().draw_sprite(Spr::reticle_spr, pointer(), look);
  for (const Vec2 mark : marks_) rt::gfx().draw_sprite(Spr::reticle_spr, mark, look);
}

}  // namespace mv
