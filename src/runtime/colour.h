/*
 * Packs three 8-bit channels into one integer, so that colours can be built, compared and blended
 * at compile time. `rgb` does the packing and the channel accessors undo it; blending unpacks both
 * colours, works on each channel apart and packs the result again. The named colours are packed
 * the same way, and the number beside each is its packed value.
 */
#pragma once

#include <cstdint>

#include "runtime/math.h"

namespace rt {

/// 24 bits in blue-green-red order, which is also how colours are stored in files.
struct Colour {
  // Red is the lowest byte. Equality compares all 32 bits but the accessors skip the top eight, so
  // these must stay zero, as `rgb` leaves them, for equal channels to mean equal colours.
  std::uint32_t bgr = 0;

  constexpr int red() const { return static_cast<int>(bgr & 0xff); }
  constexpr int green() const { return static_cast<int>(bgr >> 8 & 0xff); }
  constexpr int blue() const { return static_cast<int>(bgr >> 16 & 0xff); }

  friend constexpr bool operator==(Colour, Colour) = default;
};

/// Each channel is 0 to 255.
constexpr Colour rgb(int red, int green, int blue) {
  // The masks wrap and do not clamp: 256 becomes 0 and -1 becomes 255. For (255, 160, 64) this
  // gives 255 + 160 * 256 + 64 * 65536 = 4235519.
  return {static_cast<std::uint32_t>((red & 0xff) | (green & 0xff) << 8 | (blue & 0xff) << 16)};
}

/// `share` of the way from one colour to the other; the share is held to [0, 1].
constexpr Colour mix(Colour from, Colour to, double share) {
  const auto channel = [t = std::clamp(share, 0.0, 1.0)](int a, int b) {
    // The cast drops the fraction: 127.5 becomes 127.
    return static_cast<int>(lerp(a, b, t));
  };
  return rgb(channel(from.red(), to.red()), channel(from.green(), to.green()),
             channel(from.blue(), to.blue()));
}

namespace Col {
inline constexpr Colour black = rgb(0, 0, 0);             // 0
inline constexpr Colour dark_grey = rgb(64, 64, 64);      // 4210752
inline constexpr Colour grey = rgb(128, 128, 128);        // 8421504
inline constexpr Colour light_grey = rgb(192, 192, 192);  // 12632256
inline constexpr Colour white = rgb(255, 255, 255);       // 16777215
inline constexpr Colour red = rgb(255, 0, 0);             // 255
inline constexpr Colour maroon = rgb(128, 0, 0);          // 128
inline constexpr Colour orange = rgb(255, 160, 64);       // 4235519
inline constexpr Colour yellow = rgb(255, 255, 0);        // 65535
inline constexpr Colour olive = rgb(128, 128, 0);         // 32896
inline constexpr Colour lime = rgb(0, 255, 0);            // 65280
inline constexpr Colour green = rgb(0, 128, 0);           // 32768
inline constexpr Colour cyan = rgb(0, 255, 255);          // 16776960
inline constexpr Colour teal = rgb(0, 128, 128);          // 8421376
inline constexpr Colour blue = rgb(0, 0, 255);            // 16711680
inline constexpr Colour navy = rgb(0, 0, 128);            // 8388608
inline constexpr Colour magenta = rgb(255, 0, 255);       // 16711935
inline constexpr Colour purple = rgb(128, 0, 128);        // 8388736
}  // namespace Col

constexpr Colour darkened(Colour colour, double share) { return mix(colour, Col::black, share); }

}  // namespace rt
