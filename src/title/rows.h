#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "items/item_key.h"
#include "runtime/data/value.h"
#include "runtime/graphics/sprites.h"

namespace mv {

/// One line of the title's list: a header, a stored character or a class.
struct TitleRow {
  std::string header{};
  rt::Map record{};
  int slot = 0;  ///< of a stored character

  // Read from the record.
  std::string description{};
  std::string name{};
  std::string title{};
  std::array<ItemKey, 4> items{};
  std::array<std::string, 3> stat_lines{};  ///< marked-up columns
  rt::OwnedSprite portrait{};               ///< a stored character's slot picture
  rt::OwnedSprite figure{};                 ///< a class's walking sheet

  double tilt = 0;          ///< degrees
  double list_intro = 100;  ///< HUD units that it has yet to slide in

  bool selectable() const { return header.empty(); }
};
using TitleRows = std::vector<TitleRow>;

/// The stored characters in slot order, then the classes, each group under its header. The player
/// is told of slots that cannot be read.
TitleRows Player_Selection_Init();
/// How many of the rows are headers.
int PSL_offset(const TitleRows& psl);

}  // namespace mv
