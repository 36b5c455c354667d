// Whatever a level file can name must be safe to put on a floor.

#include "app/workshop.h"
#include "core/errors.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

/// Those that a room has one of, or that own a room.
bool is_part_of_a_room(rt::ObjectId type) {
  return object_is_related(type, Obj::controller_basic) || type == Obj::CLEAN_controller ||
         type == Obj::player || type == Obj::back_controller || type == Obj::overlay_controller;
}

std::vector<std::string_view> placeable_types() {
  std::vector<std::string_view> names;
  for (const rt::ObjectInfo& type : object_table()) {
    if (!is_part_of_a_room(type.id)) names.push_back(type.name);
  }
  return names;
}

class EveryObject : public Workshop, public testing::WithParamInterface<std::string_view> {};

TEST_P(EveryObject, LivesTenSecondsBesideThePlayer) {
  start(hall());
  const rt::ObjectId type = find_object(GetParam())->id;
  rt::spawn(type, hero().position() + Vec2{cell_size, 0});
  run_frames(600);
  EXPECT_TRUE(runtime().running());
  // A creature without a template says so, and leaves.
  if (!object_is_related(type, Obj::entity)) {
    EXPECT_EQ(errors().Error_Log, std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryObject, testing::ValuesIn(placeable_types()),
                         [](const auto& type) { return std::string(type.param); });

}  // namespace
}  // namespace mv
