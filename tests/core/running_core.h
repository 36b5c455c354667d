#pragma once

#include <gtest/gtest.h>

#include "core/display.h"
#include "core/game.h"
#include "core/objects.h"
#include "core/settings.h"
#include "folders.h"
#include "runtime/runtime.h"
#include "runtime/world/object_types.h"

namespace mv {

/// A runtime and a game with only the core services set up: no rooms, classes or content.
class RunningCore : public testing::Test {
 protected:
  RunningCore() {
    rt::object_types().declare(object_table());
    Settings_Init();
    Display_Init();
  }
  ~RunningCore() override { runtime.free_instances(); }

  rt::Runtime runtime{{.assets = rt::test::baked_assets()}};
  Game game;
};

}  // namespace mv
