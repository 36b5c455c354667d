/*
 * Reads a window size from text and looks for the folder of baked assets. A size that cannot be
 * used comes back as an empty optional, while missing assets throw.
 */
#include "runtime/options.h"

#include <fmt/core.h>

#include <charconv>

#include "runtime/platform/system.h"
#include "runtime/startup_error.h"

namespace rt {
namespace {

std::optional<int> parse_side(std::string_view text, int shortest, int longest) {
  int side = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, side);
  // `from_chars` stops at the first character that does not fit a number, so "840px" leaves `end`
  // short of `last` and is refused, as is a second 'x'. Empty text, or a number too large for an
  // int, sets `error`.
  if (error != std::errc{} || end != last) return std::nullopt;
  if (side < shortest || side > longest) return std::nullopt;
  return side;
}

}  // namespace

std::optional<WindowSize> parse_window_size(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width =
      parse_side(text.substr(0, cross), smallest_window.width, largest_window.width);
  const std::optional<int> height =
      parse_side(text.substr(cross + 1), smallest_window.height, largest_window.height);
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::filesystem::path find_assets() {
  const std::filesystem::path built = platform::program_folder() / "assets";
  const std::filesystem::path installed =
      (platform::program_folder() / MORVANE_INSTALLED_ASSETS).lexically_normal();
  // The folder beside the program wins when both exist. With an error code `exists` answers false
  // instead of throwing, so the second folder is still tried.
  for (const std::filesystem::path& folder : {built, installed}) {
    std::error_code unreadable;
    if (std::filesystem::exists(folder / "sprites.json", unreadable)) return folder;
  }
  throw StartupError(fmt::format("The game's assets are missing: they are in neither {} nor {}.",
                                 built.string(), installed.string()));
}

}  // namespace rt
