/*
 * Reads the host's millisecond clock once on construction and again at each query, so asking
 * neither stops nor restarts the count.
 */
#include "core/stopwatch.h"

#include <fmt/core.h>

#include "runtime/host/host.h"

namespace mv {

Stopwatch::Stopwatch() : start_(rt::host().milliseconds()) {}

double Stopwatch::elapsed() const { return rt::host().milliseconds() - start_; }

double Stopwatch::time() const {
  const double milliseconds = elapsed();
  rt::debug_output(fmt::format("Timer: {:.0f}ms", milliseconds));
  return milliseconds;
}

}  // namespace mv
