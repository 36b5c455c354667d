/*
 * Turns the command line into launch options, runs the game and maps the outcome to an exit code.
 * The flags fill a Launch during parsing, and only then are the assets looked up and the
 * application made. A usage error returns 2 and other failures return EXIT_FAILURE.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/application.h"
#include "core/errors.h"
#include "runtime/errors.h"
#include "runtime/host/host.h"

namespace {

constexpr int bad_usage = 2;

struct Launch {
  rt::RuntimeOptions options{.title = "Morvane",
                             .video = rt::VideoBackend::window,
                             .audio = rt::AudioBackend::device,
                             .fixed_fps = std::nullopt,
                             .seed = std::nullopt};
  bool stay_in_editor = false;
};

/// The sizes that `--window` takes, as its help and its refusal say them.
std::string window_range() {
  const auto [narrowest, lowest] = rt::smallest_window;
  const auto [widest, highest] = rt::largest_window;
  return fmt::format("from {}x{} to {}x{}", narrowest, lowest, widest, highest);
}

// The callbacks keep a reference to `launch` and run during parsing, so it must outlive the parse.
void add_flags(CLI::App& flags, Launch& launch) {
  const auto set_window = [&launch](const std::string& text) {
    launch.options.window = rt::parse_window_size(text);
    if (!launch.options.window) {
      // A ValidationError is a ParseError, so a refused value ends in main's usage message with
      // exit code 2.
      throw CLI::ValidationError("--window needs a size " + window_range() + ", like 1400x840");
    }
  };
  const auto set_os = [&launch](const std::string& name) {
    const std::optional<rt::Os> os = rt::os_named(name);
    if (!os) throw CLI::ValidationError("--os does not know the system \"" + name + "\"");
    launch.options.os = *os;
  };

  flags.set_version_flag("--version", "Morvane " MORVANE_VERSION, "Print the version and exit");
  flags
      .add_option_function<std::string>("--window", set_window,
                                        "The window's size, " + window_range())
      ->type_name("WxH");
  flags.add_flag("--fullscreen", launch.options.fullscreen, "Fill the screen");
  flags
      .add_option_function<std::string>("--os", set_os,
                                        "Play as on windows, linux, macos, android, ios or console")
      ->type_name("NAME");
  flags.add_flag("--editor", launch.stay_in_editor, "Open the level editor");
  flags.add_flag("--debug", launch.options.debug, "Show what chests hold");
}

}  // namespace

int main(int argc, char** argv) {
  rt::start_program();
  try {
    Launch launch;
    CLI::App flags("Morvane, a top-down action roguelike.", "morvane");
    add_flags(flags, launch);
    try {
      // Help and version requests leave the parser as CLI::Success, which is caught here, and its
      // text is printed by flags.exit. Real usage errors pass on to the outer handlers.
      flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
      return flags.exit(request);
    }

    // Looked up after parsing, so that --help and a mistyped flag get their answer without the
    // assets.
    launch.options.assets = rt::find_assets();
    rt::log_debug_output("morvane.log");  // a player's terminal stays quiet
    mv::Application game(launch.options, launch.stay_in_editor);
    game.runtime().run();
    // The loop can end normally and still count as a failure. The flag is read before `game` is
    // destroyed.
    return mv::errors().force_crash ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // This handler must stand before the one for std::exception, which ParseError derives from, or
    // usage errors would lose their own exit code.
    fmt::print(stderr, "morvane: {} (see --help).\n", error.what());
    return bad_usage;
  } catch (const rt::FatalError&) {
    return EXIT_FAILURE;  // the player has been told
  } catch (const std::exception& error) {
    fmt::print(stderr, "morvane: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
