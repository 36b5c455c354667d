/*
 * Restarts the shared random generator so that a floor's draws can repeat for the same run seed,
 * then logs the seed it holds.
 */
#include "core/progress.h"

#include <fmt/core.h>

#include "runtime/host/host.h"
#include "runtime/random.h"

namespace mv {

void Set_Seed() {
  rt::rng().reseed(progress().seed + progress().floor_level);
  rt::debug_output(fmt::format("Seed: {}", rt::rng().seed()));
}

}  // namespace mv
