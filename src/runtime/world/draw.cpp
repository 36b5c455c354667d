// The draw events of a frame.

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/tiles.h"
#include "runtime/particles/particles.h"
#include "runtime/world/population.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

/// An instance, a particle system or, when neither, the tiles of its depth.
struct Drawable {
  double depth = 0;
  Instance* instance = nullptr;
  const ParticleSystem* system = nullptr;
};

/// By falling depth. At one depth: tiles, instances from the oldest, particles.
std::vector<Drawable> drawing_order(const std::vector<Instance*>& instances) {
  std::vector<Drawable> order;
  order.reserve(instances.size());
  for (const double depth : gfx().tiles().depths()) order.push_back({.depth = depth});
  for (Instance* instance : instances) {
    if (!instance->is_active()) continue;
    // NaN compares false with everything, which would break the ordering that the sort relies on,
    // so it counts as 0.
    const double depth = std::isnan(instance->depth) ? 0 : instance->depth;
    order.push_back({.depth = depth, .instance = instance});
  }
  for (const ParticleSystem& system : particles().systems()) {
    if (system.auto_draw) order.push_back({.depth = system.depth, .system = &system});
  }
  // Being stable, the sort keeps the order of pushing among equals. Tiles at 100, instances at 0
  // and 100 and a system at 0 come out as tiles, the instance at 100, the instance at 0, the
  // system.
  std::ranges::stable_sort(order, std::greater{}, &Drawable::depth);
  return order;
}

void draw_scenery(const Drawable& scenery) {
  if (!gfx().draws()) return;
  if (scenery.system) {
    scenery.system->draw();
  } else {
    gfx().tiles().draw(gfx(), scenery.depth);
  }
}

}  // namespace

void World::draw() {
  if (!will_draw()) return;
  // The draw events receive their instances without a query, so they are handed out beforehand, as
  // any of them may move in its event.
  population_->hand_out_all();
  draw_events();
  settle_in_frame();
}

void World::draw_events() {
  // Fixed for the whole frame: an instance made or given a new depth in a draw event takes its
  // place in the next one.
  const std::vector<Drawable> order = drawing_order(population_->everyone().members);
  const auto run = [this](Instance* instance, void (Instance::*event)()) {
    // Checked before each call, since an earlier event may have destroyed, deactivated or hidden
    // the instance. A null one stands for tiles or particles.
    if (!instance || !instance->is_active() || !instance->visible || interrupted()) return;
    const Population::Event running(*population_, instance);
    (instance->*event)();
  };
  const auto run_all = [&](void (Instance::*event)()) {
    for (const Drawable& drawable : order) run(drawable.instance, event);
  };
  const auto draw_room = [&](const Rect& area) {
    // The guard lasts until `on_draw_end` has run, so both room events share this view and the GUI
    // events fall outside it.
    const DrawGuard shown = gfx().view(area);
    if (room().background) gfx().clear(*room().background, 1);
    for (const Drawable& drawable : order) {
      if (!drawable.instance) draw_scenery(drawable);
      run(drawable.instance, &Instance::on_draw);
    }
    run_all(&Instance::on_draw_end);
  };

  if (view_.surface && view_.surface->exists()) {
    // Only the room is drawn to the surface; the guard ends before the GUI events run.
    const DrawGuard target = gfx().target(*view_.surface);
    draw_room(view_.area());
  } else {
    draw_room(Rect::between(window_to_room({}), window_to_room(gfx().window_size())));
  }
  run_all(&Instance::on_draw_gui);
  run_all(&Instance::on_draw_gui_end);
}

}  // namespace rt
