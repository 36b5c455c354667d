#include "app/culling.h"

#include "core/basics.h"
#include "core/floor_flow.h"
#include "core/objects.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double margin = 80;  // room pixels round the view

constexpr rt::ObjectId never_at_rest[] = {Obj::activate_basic, Obj::back_controller,
                                          Obj::overlay_controller, Obj::striker_basic, Obj::player};

}  // namespace

void cull_to_view(const rt::Instance& controller) {
  if (flow().show_loading) return;
  rt::World& world = rt::world();
  const Rect nearby = world.view().area().grown(margin);

  world.deactivate_outside(nearby, &controller);
  for (const rt::ObjectId type : never_at_rest) world.activate(type);
  world.deactivate(Obj::solid_basic);  // doors and props, which were woken with the walls
  world.activate_touching(nearby);
  world.activate(Obj::red_barrel);  // one put to rest as it bursts would leave time slowed
  flow().Dalarm[ControllerAlarm::cull] = cull_interval;
}

}  // namespace mv
