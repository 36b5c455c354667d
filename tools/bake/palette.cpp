/*
 * Builds the table from letters to colours out of source lines, and looks letters up in it. Bad
 * input is reported through the line it came from.
 */
#include "bake/palette.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr char clear_letter = '.';
constexpr char comment_letter = '#';

Rgba parse_colour(const Line& line, std::string hex) {
  if (hex.size() == 6) hex += "ff";
  // Checked before `std::stoi`, which would throw its own error on some bad text and quietly
  // accept a sign or trailing junk.
  if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    line.fail("a colour is RRGGBB or RRGGBBAA");
  }
  // In "1a2b3cff", index 1 takes "2b", which is 43.
  const auto channel = [&](int index) {
    return static_cast<std::uint8_t>(std::stoi(hex.substr(2 * index, 2), nullptr, 16));
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

void add_colour(Palette& palette, const Line& line, std::size_t first) {
  const std::string& letter = line.word(first);
  if (letter.size() != 1 || letter[0] == clear_letter || letter[0] == comment_letter) {
    line.fail(fmt::format("'{}' cannot stand for a colour", letter));
  }
  // `emplace` keeps an existing entry and reports it, so a letter cannot be redefined.
  if (!palette.emplace(letter[0], parse_colour(line, line.word(first + 1))).second) {
    line.fail(fmt::format("'{}' already stands for a colour", letter));
  }
}

Palette parse_palette(const Lines& lines) {
  Palette palette;
  for (const Line& line : lines) add_colour(palette, line, 0);
  return palette;
}

Rgba colour_of(const Palette& palette, char letter, const Line& line) {
  if (letter == clear_letter) return {0, 0, 0, 0};
  const auto found = palette.find(letter);
  // The dereference below relies on `fail` not returning.
  if (found == palette.end()) line.fail(fmt::format("'{}' is not in the palette", letter));
  return found->second;
}

}  // namespace bake
