#pragma once

#include "runtime/colour.h"

/// The colours of the art's palette that the HUD and the maps are tinted with.
namespace mv::Palette {

inline constexpr rt::Colour ink = rt::rgb(0x18, 0x16, 0x22);
inline constexpr rt::Colour stone_shade = rt::rgb(0x38, 0x3f, 0x4a);
inline constexpr rt::Colour stone_edge = rt::rgb(0x8f, 0x9b, 0x8a);
inline constexpr rt::Colour moss_lit = rt::rgb(0x77, 0xa3, 0x43);
inline constexpr rt::Colour wood_lit = rt::rgb(0xc4, 0x8a, 0x4b);
inline constexpr rt::Colour steel = rt::rgb(0xae, 0xbf, 0xd2);
inline constexpr rt::Colour flame = rt::rgb(0xdd, 0x75, 0x24);
inline constexpr rt::Colour blood = rt::rgb(0xd5, 0x37, 0x3c);
inline constexpr rt::Colour violet = rt::rgb(0x92, 0x5b, 0xd3);
inline constexpr rt::Colour water = rt::rgb(0x2a, 0x66, 0xad);

}  // namespace mv::Palette
