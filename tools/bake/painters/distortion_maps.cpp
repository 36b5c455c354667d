// Maps that bend the picture beneath them: red shifts it across, green down, and 128 is no shift.

#include <algorithm>
#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

/// Each shift runs from -1 to 1.
Rgba shift(double across, double down) {
  return {channel(0.5 + across / 2), channel(0.5 + down / 2), 128, 255};
}

/// A lens every `pitch` pixels, wherever the top `rows` rows of `panel` are not clear.
Picture lenses(const Picture& panel, int pitch, int rows) {
  constexpr double strength = 0.3;
  const auto bulge = [&](int position) {
    return -strength * std::sin(full_turn * (position % pitch - pitch / 2.0) / pitch);
  };
  return paint(panel.width(), panel.height(), [&](int x, int y) {
    return y < rows && panel.at(x, y).a > 0 ? shift(bulge(x), bulge(y)) : Rgba{};
  });
}

Picture lenses(const Picture& panel, int pitch) { return lenses(panel, pitch, panel.height()); }

/// A ball of glass; `ripple` is how far rings, placed by `phase`, disturb it.
Picture sphere(int size, double ripple, double phase) {
  const double radius = size / 2.0;
  return paint(size, size, [&](int x, int y) {
    const double u = (x + 0.5) / radius - 1;
    const double v = (y + 0.5) / radius - 1;
    const double r = std::hypot(u, v);
    if (r >= 1) return Rgba{};
    const double pull = -2 * (1 - r * r) * (1 + ripple * std::sin(full_turn * r - phase));
    return shift(u * pull, v * pull);
  });
}

}  // namespace

void paint_distortion_maps(Studio& studio) {
  constexpr int cell_pitch = 17, map_size = 70;
  // The map is placed at the hotbar's origin, which lies three rows down its cells.
  const Picture& hotbar = studio.piece("weapon_outline_spr");
  Picture hotbar_map(hotbar.width(), hotbar.height());
  hotbar_map.blit(lenses(hotbar, cell_pitch, cell_pitch), 0, -3);
  studio.add("hotbar_distortion_spr", {hotbar_map});
  studio.add("inventory_distortion_spr", {lenses(studio.piece("inventory_open_spr"), cell_pitch)});
  studio.add("anvil_distortion_spr", {lenses(studio.piece("anvil_panel"), cell_pitch)});
  studio.add("level_map_distortion_spr", {lenses(Picture(map_size, map_size, haze(1)), map_size)});

  studio.add_centred("psionic_sphere_spr",
                     loop(8, [](double phase) { return sphere(32, 0.4, phase); }));
  studio.add_centred("psionic_test_spr", {sphere(128, 0, 0)});
}

}  // namespace bake
