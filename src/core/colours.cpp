/*
 * Colour arithmetic on plain values, with no state kept between calls.
 */
#include "core/colours.h"

#include "core/numbers.h"

namespace mv {
namespace {

// Maps a wave in [-1, 1] onto 0 to 255, cutting the fraction: 0 gives 127.
int channel(double wave) { return static_cast<int>((wave + 1) / 2 * 255); }

}  // namespace

Colour legible(Colour colour) {
  constexpr double dimmest = 125;
  const double brightness = 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
  if (brightness >= dimmest) return colour;
  // The share solves b + s * (255 - b) = 125, so black takes 125/255 of white.
  return rt::mix(colour, Col::white, (dimmest - brightness) / (255 - brightness));
}

Colour direction_color(double direction) {
  const double angle = wrap(direction + 270, 0, 360);
  return idc(angle, angle);
}

Colour idc(double a, double b) {
  return rt::rgb(channel(std::sin(rt::radians(a))), channel(std::cos(rt::radians(b))),
                 channel(std::cos(rt::radians(a))));
}

Colour merge_colors(std::span<const Colour> ramp, double share) {
  const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
  const auto below = static_cast<std::size_t>(place);
  // A share of 1 has no upper neighbour. With three entries, 0.75 gives place 1.5, halfway between
  // the last two.
  if (below + 1 >= ramp.size()) return ramp.back();
  return rt::mix(ramp[below], ramp[below + 1], place - std::floor(place));
}

}  // namespace mv
