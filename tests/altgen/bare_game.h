#pragma once

#include "baked_options.h"
#include "core/game.h"
#include "runtime/runtime.h"

namespace mv::test {

/// A runtime and an empty game with a folder of their own: nothing is booted.
struct BareGame {
  explicit BareGame(rt::VideoBackend video = rt::VideoBackend::none) : runtime(options(video)) {}

  rt::RuntimeOptions options(rt::VideoBackend video) const {
    rt::RuntimeOptions chosen = rt::test::baked_options();
    chosen.storage = folder.path();
    chosen.video = video;
    return chosen;
  }

  rt::test::TemporaryFolder folder;
  rt::Runtime runtime;
  Game game;
};

}  // namespace mv::test
