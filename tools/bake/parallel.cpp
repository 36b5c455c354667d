/*
 * Spreads numbered jobs over a limited set of threads that draw their indices from one shared
 * counter.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

namespace bake {

std::size_t build_jobs() {
  const char* const level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  const std::string_view text = level ? level : "";
  std::size_t jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  // The whole text must be a number above 0; "8x" falls through to the core count, which may be
  // reported as 0 and is then raised to 1.
  if (error == std::errc{} && end == text.data() + text.size() && jobs > 0) return jobs;
  return std::max(1u, std::thread::hardware_concurrency());
}

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::min(build_jobs(), std::max<std::size_t>(count, 1)));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) job(index);
    });
  }
  // `get` rethrows a worker's exception. The other futures still wait for their threads when
  // destroyed, so the captured locals outlive every worker.
  for (auto& worker : workers) worker.get();
}

}  // namespace bake
