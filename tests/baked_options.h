#pragma once

#include "folders.h"
#include "runtime/assets.h"
#include "runtime/options.h"

namespace rt::test {

/// Options for a windowless runtime with the game's sprites and sounds, which are read only once.
inline RuntimeOptions baked_options() {
  static const std::shared_ptr<const Assets> loaded = load_assets(baked_assets());
  return {.assets = baked_assets(), .loaded_assets = loaded};
}

}  // namespace rt::test
