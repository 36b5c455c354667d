#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/source.h"

namespace bake {

/// A row of sprites.txt or sounds.txt.
struct NumberedAsset {
  int number = 0;
  std::string name;
  std::string kind;  // sounds only: effect, loop or music
  Line line;
};

using Numbering = std::vector<NumberedAsset>;

Numbering parse_sprite_numbers(const Lines& lines);
Numbering parse_sound_numbers(const Lines& lines);

/// The text of asset_numbers.h.
std::string numbers_header(const Numbering& sprites, const Numbering& sounds);

/// Fails at the first asset that is numbered but neither drawn nor written.
void require_sources(const Numbering& assets,
                     const std::function<bool(const NumberedAsset&)>& has_source);

}  // namespace bake
