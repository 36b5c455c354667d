// The test bench: drives the real game without a display or a sound card, and reports in JSON.

#include <CLI/CLI.hpp>
#include <iostream>

#include "lab/commands.h"
#include "runtime/errors.h"
#include "runtime/host/host.h"

namespace mv::lab {

rt::RuntimeOptions bench_options(rt::VideoBackend video) {
  return {.assets = rt::find_assets(), .video = video};
}

namespace {

// Scripts can tell the two apart: 1 when the work went wrong, 2 when the request made no sense.
constexpr int failed = 1;
constexpr int misused = 2;

// Unwraps an optional or throws `UsageError` with the complaint, which `main` turns into status 2.
template <class T>
T parsed(const std::optional<T>& value, const std::string& complaint) {
  if (!value) throw UsageError(complaint);
  return *value;
}

void add_floors(CLI::App& bench) {
  // Shared, because CLI11 keeps references to these fields and fills them in during `parse`, long
  // after this function has returned. The callback's copy of the pointer keeps them alive until
  // then; a local variable would be gone. The other commands with options do the same.
  const auto request = std::make_shared<FloorsRequest>();
  CLI::App* command = bench.add_subcommand("floors", "Generate floors and print their grids");
  command->add_option("--seed", request->seed, "The first run seed")->required();
  command->add_option("--count", request->count, "How many seeds")->check(CLI::NonNegativeNumber);
  command->add_option("--floor", request->floor, "The floor number")->check(CLI::PositiveNumber);
  command->add_option("--generator", request->generator, "Which generator")
      ->check(CLI::IsMember({"main", "features", "overworld"}));
  command->add_flag("--quiet", request->quiet, "Print nothing");
  command->callback([request] { print_floors(*request); });
}

void add_play(CLI::App& bench) {
  // Holds the options as typed; system and window size stay text until the callback converts them.
  struct Flags {
    PlayRequest request;
    std::int64_t seed = 0;
    std::string os = "linux";
    std::string window = "1400x840";
    double fps = 60;
    bool blind = false;
  };
  const auto flags = std::make_shared<Flags>();
  CLI::App* command = bench.add_subcommand("play", "Play a script");
  command->add_option("script", flags->request.script, "A file, or - for standard input")
      ->required();
  command->add_option("--seed", flags->seed, "The run seed of a new character");
  command->add_option("--os", flags->os, "The system that the game sees");
  command->add_flag("--editor", flags->request.editor, "Stay in the level editor");
  command->add_option("--window", flags->window, "The window's size, as WxH");
  command->add_option("--fps", flags->fps, "Frames a second")->check(CLI::PositiveNumber);
  command->add_option("--audio", flags->request.audio, "Record the sound into this WAV file");
  command->add_flag("--blind", flags->blind, "Make no pixels, which is much faster");
  command->callback([flags] {
    rt::RuntimeOptions& options = flags->request.options;
    // Replaces the options as a whole, so it has to come before the settings below, which it would
    // otherwise wipe out. The script, editor and audio fields lie outside `options` and keep what
    // was parsed.
    options = bench_options(flags->blind ? rt::VideoBackend::none : rt::VideoBackend::offscreen);
    options.seed = flags->seed;
    options.fixed_fps = flags->fps;
    // A bad name or size is found only here, after CLI11 has accepted the text. The `UsageError`
    // passes through `parse` and the handler in `run`, which takes only CLI11's own errors, and
    // reaches `main`.
    options.os = parsed(rt::os_named(flags->os), "No system is called " + flags->os + ".");
    options.window = parsed(rt::parse_window_size(flags->window), flags->window + " is no size.");
    // Without a file to record into, the backend from `bench_options` stands.
    if (!flags->request.audio.empty()) options.audio = rt::AudioBackend::loopback;
    play_script(flags->request);
  });
}

void add_soak(CLI::App& bench) {
  const auto request = std::make_shared<SoakRequest>();
  CLI::App* command = bench.add_subcommand("soak", "Let a robot play");
  command->add_option("--seed", request->seed, "The run seed");
  command->add_option("--class", request->class_title, "The class, by its title");
  command->add_option("--frames", request->frames, "How long")->required();
  command->callback([request] { run_soak(*request); });
}

void add_sheets(CLI::App& bench) {
  const auto folder = std::make_shared<std::filesystem::path>();
  CLI::App* command = bench.add_subcommand("sheets", "Write contact sheets of every sprite");
  command->add_option("folder", *folder, "Where to")->required();
  command->callback([folder] { write_sheets(*folder); });
}

int run(int argc, char** argv) {
  CLI::App bench("Morvane's test bench", "morvane-lab");
  // Exactly one subcommand must be given; none at all is a parse error.
  bench.require_subcommand(1);
  bench.add_subcommand("catalog", "List objects, sprites, sounds and items")
      ->callback(print_catalog);
  bench.add_subcommand("bench", "Measure the game's speed and memory")->callback(run_benchmarks);
  add_floors(bench);
  add_play(bench);
  add_soak(bench);
  add_sheets(bench);
  try {
    // The chosen command's callback runs inside this call, so by the time it returns the work is
    // done.
    bench.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as an exception too, with exit code 0. `exit` prints the text,
    // and every other code of CLI11's is folded into 2.
    return bench.exit(error) == 0 ? 0 : misused;
  }
  return 0;
}

}  // namespace
}  // namespace mv::lab

int main(int argc, char** argv) {
  rt::start_program();
  try {
    return mv::lab::run(argc, argv);
  } catch (const rt::FatalError&) {
    return mv::lab::failed;  // said on standard error as it was reported
  } catch (const std::exception& error) {
    std::cerr << "morvane-lab: " << error.what() << '\n';
    // Only a `UsageError` gives 2; a `Failure`, a standard library error or anything else derived
    // from `std::exception` gives 1.
    return dynamic_cast<const mv::lab::UsageError*>(&error) != nullptr ? mv::lab::misused
                                                                       : mv::lab::failed;
  }
}
