#pragma once

// The stored form of an explored map: runs of seen and unseen cells, column by column, packed.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/basics.h"

namespace mv {

/// Where the character record keeps a floor's explored map.
std::string explored_map_key(int floor_level);

std::string convert_nmap(const Grid<Colour>& explored);
/// Overwrites every cell; the seen ones take their colour from `full_map`, a grid of the same size.
/// False, with the grid untouched, when the text cannot be unpacked.
bool unconvert_ngrid(Grid<Colour>& explored, std::string_view packed, const Grid<Colour>& full_map);

struct RunLength {
  int digits = 0;
  int cells = 1;  ///< the number read plus one, but never much more than a floor holds
};
/// Reads the digits that begin at `position`, counting from 1.
RunLength string_get_reals(std::string_view text, std::size_t position);

}  // namespace mv
