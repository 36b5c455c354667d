#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "floorgen/generator.h"

namespace mv {
namespace {

/// Processor time, so that other work on the machine does not show up as slow floors.
double milliseconds_used() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// A new floor each time, retries included. The budget is 2 ms on average, 10 ms for 99 in 100.
void floor_generation(benchmark::State& state) {
  FloorRequest request{.floor_level = 5, .scrolls_due = 1};
  std::vector<double> times;
  for (auto _ : state) {
    ++request.seed;
    const double start = milliseconds_used();
    benchmark::DoNotOptimize(generate_floor(request));
    times.push_back(milliseconds_used() - start);
  }
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(floor_generation)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
