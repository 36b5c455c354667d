/*
 * Passes instance events on to the reticle and the particle stepping, lets Escape end the game,
 * and refreshes a gamepad's state when it comes or goes.
 */
#include "render/controller_basic.h"

#include "core/controls.h"
#include "core/floor_flow.h"
#include "effects/particles.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/async_event.h"
#include "runtime/world/world.h"

namespace mv {

void controller_basic::on_create() {
  reticle.Reticle_Init();
  flow().Paused = false;
}

void controller_basic::on_async(const rt::AsyncEvent& event) {
  using Kind = rt::AsyncEvent::Kind;
  if (event.kind == Kind::pad_discovered || event.kind == Kind::pad_lost) {
    gamepad_device_get_state(event.pad);
  }
}

void controller_basic::on_input() {
  if (rt::input().pressed(rt::Key::escape)) rt::world().end_game();
}

void controller_basic::on_step() {
  reticle.Reticle_Step();
  Particle_Step();
}

void controller_basic::on_draw_gui_end() {
  // Point filtering lasts until this function returns, so it covers the reticle's drawing alone.
  const auto crisp = rt::gfx().use(rt::Filter::point);
  reticle.Reticle_Draw();
}

}  // namespace mv
