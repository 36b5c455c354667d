#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/options.h"

namespace mv::lab {

/// The command line or the script makes no sense: exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
/// The game did not do what was expected of it: exit status 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The baked assets, a fixed clock and a fixed seed; no sound and no dialogs.
rt::RuntimeOptions bench_options(rt::VideoBackend video);

void print_catalog();
void write_sheets(const std::filesystem::path& folder);
void run_benchmarks();

struct FloorsRequest {
  std::int64_t seed = 0;
  int count = 1;
  int floor = 1;
  std::string generator = "main";
  bool quiet = false;
};
void print_floors(const FloorsRequest& request);

struct PlayRequest {
  std::string script;  ///< a file, or "-" for standard input
  rt::RuntimeOptions options;
  bool editor = false;
  std::filesystem::path audio;  ///< where to record to; empty for nowhere
};
void play_script(const PlayRequest& request);

struct SoakRequest {
  std::int64_t seed = 0;
  std::string class_title = "Warrior";
  int frames = 0;
};
void run_soak(const SoakRequest& request);

}  // namespace mv::lab
