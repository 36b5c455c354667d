#include "bake/numbering.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace bake {
namespace {

bool is_identifier(const std::string& name) {
  const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  return std::ranges::all_of(name, allowed) && !std::isdigit(static_cast<unsigned char>(name[0]));
}

Numbering parse_numbers(const Lines& lines, std::size_t columns) {
  Numbering assets;
  std::set<int> numbers;
  std::set<std::string> names;
  for (const Line& line : lines) {
    line.expect_end(columns);
    const int number = line.integer(line.word(0));
    const std::string& name = line.word(1);
    if (number < 0) line.fail("an asset's number cannot be negative");
    if (!is_identifier(name)) line.fail(fmt::format("'{}' cannot be a name in C++", name));
    if (!numbers.insert(number).second) line.fail(fmt::format("number {} is taken", number));
    if (!names.insert(name).second) line.fail(fmt::format("the name '{}' is taken", name));
    assets.push_back({.number = number, .name = name, .line = line});
  }
  return assets;
}

std::string constants(std::string_view space, std::string_view type, const Numbering& assets) {
  std::string text = fmt::format("\nnamespace {} {{\n", space);
  for (const NumberedAsset& asset : assets) {
    text += fmt::format("inline constexpr {} {}{{{}}};\n", type, asset.name, asset.number);
  }
  return text + fmt::format("}}  // namespace {}\n", space);
}

}  // namespace

Numbering parse_sprite_numbers(const Lines& lines) { return parse_numbers(lines, 2); }

Numbering parse_sound_numbers(const Lines& lines) {
  Numbering sounds = parse_numbers(lines, 3);
  for (NumberedAsset& sound : sounds) {
    sound.kind = sound.line.word(2);
    if (sound.kind != "effect" && sound.kind != "loop" && sound.kind != "music") {
      sound.line.fail("the kind must be effect, loop or music");
    }
  }
  return sounds;
}

std::string numbers_header(const Numbering& sprites, const Numbering& sounds) {
  return "// Made by morvane-bake from assets/sprites.txt and assets/sounds.txt; do not edit.\n"
         "#pragma once\n\n#include \"runtime/ids.h\"\n" +
         constants("Spr", "rt::SpriteId", sprites) + constants("Snd", "rt::SoundId", sounds);
}

void require_sources(const Numbering& assets,
                     const std::function<bool(const NumberedAsset&)>& has_source) {
  for (const NumberedAsset& asset : assets) {
    if (!has_source(asset)) asset.line.fail(fmt::format("'{}' has no source", asset.name));
  }
}

}  // namespace bake
