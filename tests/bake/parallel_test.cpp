/*
 * Checks how many jobs a build may run at once and that the parallel loop keeps to that number.
 * Both tests set the job count through the environment, which the whole process shares, so they
 * must not run side by side in one process.
 */
#include "bake/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace bake {
namespace {

/// Sets the build's job count for one test, and takes it away again.
class BuildLevel {
 public:
  // Null means that the variable is not set at all, which differs from an empty one.
  explicit BuildLevel(const char* level) {
    if (level) {
      setenv(name, level, 1);
    } else {
      unsetenv(name);
    }
  }
  BuildLevel(const BuildLevel&) = delete;
  BuildLevel& operator=(const BuildLevel&) = delete;
  ~BuildLevel() { unsetenv(name); }

 private:
  static constexpr const char* name = "CMAKE_BUILD_PARALLEL_LEVEL";
};

TEST(BuildJobs, TheBuildsJobCountOrElseEveryCore) {
  // The library may report 0 when it cannot tell the number of cores.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const struct {
    const char* level;
    std::size_t jobs;
  } cases[] = {{"2", 2},     {"1", 1},       {"64", 64},    {nullptr, cores}, {"", cores},
               {"0", cores}, {"two", cores}, {"2x", cores}, {"-3", cores}};
  for (const auto& [level, jobs] : cases) {
    const BuildLevel set(level);
    EXPECT_EQ(build_jobs(), jobs) << (level ? level : "unset");
  }
}

TEST(BuildJobs, NoMoreWorkersRunAtOnceThanTheBuildAllows) {
  const BuildLevel set("2");
  std::atomic<int> running = 0;
  std::atomic<int> most = 0;
  std::vector<std::atomic<int>> done(12);
  in_parallel(done.size(), [&](std::size_t index) {
    const int now = ++running;
    // Raises the maximum to now unless it is already as high. A failed exchange reloads seen, so
    // the comparison is made afresh.
    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) continue;
    // Holds the jobs open long enough to overlap, so that a third worker would be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++done[index];
    --running;
  });
  EXPECT_LE(most, 2);
  EXPECT_TRUE(std::ranges::all_of(done, [](const auto& count) { return count == 1; }));
}

}  // namespace
}  // namespace bake
