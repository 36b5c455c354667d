// Sprites whose frame is a value: each shows a growing share of a picture drawn full.

#include <algorithm>
#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

/// Frames that uncover the opaque pixels of `full` over `back`, by rising `rank(x, y)`. Pixels of
/// equal rank appear together. Only the first frame is empty.
template <typename Rank>
std::vector<Picture> filling(int count, const Picture& back, const Picture& full, Rank rank) {
  // Only opaque pixels are ranked, so a share counts visible pixels, not area. `full` needs at
  // least one, because every frame after the first looks up a rank.
  std::vector<double> ranks;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      if (full.at(x, y).a > 0) ranks.push_back(rank(x, y));
    }
  }
  std::ranges::sort(ranks);
  return sweep(count, [&](double share) {
    if (share == 0) return back;
    // With 65 opaque pixels, a share of 0.5 gives index 32, so 33 pixels show if their ranks all
    // differ. The last share is exactly 1 and picks the highest rank, which uncovers everything.
    const double limit = ranks[std::lround(share * static_cast<double>(ranks.size() - 1))];
    return paint(full.width(), full.height(), [&](int x, int y) {
      return rank(x, y) <= limit ? over(full.at(x, y), back.at(x, y)) : back.at(x, y);
    });
  });
}

// Fills over a clear picture of the same size, for gauges without a trough.
template <typename Rank>
std::vector<Picture> filling(int count, const Picture& full, Rank rank) {
  return filling(count, Picture(full.width(), full.height()), full, rank);
}

// Pixels of a column share a rank, so a bar grows by whole columns.
double rightwards(int x, int) { return x; }

void paint_hearts(Studio& studio) {
  constexpr int steps = 33;
  // Lower rows rank first, and each row fills from the left: (0, 10) gives -1000, (15, 10) gives
  // -985 and (0, 9) gives -900. Rows stay apart as long as the picture is at most 100 pixels wide.
  const auto upwards = [](int x, int y) { return x - 100.0 * y; };
  // The socket is the same in every frame, repeated so that it has as many frames as the hearts.
  studio.add("heart_back_spr", std::vector(steps, studio.piece("hud_heart_socket")));
  for (const std::string state : {"", "_burning", "_paralysed", "_poisoned", "_frozen"}) {
    studio.add("heart" + state + "_spr",
               filling(steps, studio.piece("hud_heart" + state), upwards));
  }

  // The angle starts at the top, just right of the middle, and passes right, bottom and left: (8,
  // 0) gives about -3.08 and (7, 0) about 3.08. The centre 7.5 suits a picture of 16 by 16.
  const auto clockwise = [](int x, int y) { return std::atan2(7.5 - x, y - 7.5); };
  studio.add("experience_ring_spr", filling(45, studio.piece("hud_experience_ring"), clockwise));
}

/// Frame n is n dots, trailing left from the origin.
void paint_bow_guide(Studio& studio) {
  constexpr int most_dots = 7, spacing = 57, origin_x = 390, origin_y = 10;
  const Picture& dot = studio.piece("aim_dot");
  std::vector<Picture> frames = {Picture(400, 20)};
  for (int i = 0; i < most_dots; ++i) {
    // Each frame starts as a copy of the one before and gains a dot. The first dot is centred on x
    // = 390 and the seventh on 390 - 6 * 57 = 48.
    frames.push_back(frames.back());
    frames.back().blit(dot, origin_x - i * spacing - dot.width() / 2, 0);
  }
  studio.add("aim_bow_guide_spr", std::move(frames), origin_x, origin_y);
}

}  // namespace

void paint_gauges(Studio& studio) {
  paint_hearts(studio);
  paint_bow_guide(studio);
  // With 101 frames, the frame number is a percentage.
  studio.add("hud_bar_spr", filling(101, studio.piece("hud_bar_trough"),
                                    studio.piece("hud_bar_fill"), rightwards));
  studio.add("health_bar_front_spr", filling(101, studio.piece("health_bar_fill"), rightwards));
  studio.add(
      "loading_bar_spr",
      filling(26, studio.piece("loading_bar_trough"), studio.piece("loading_bar_fill"), rightwards),
      0, 4);

  const Picture& panel = studio.piece("inventory_open_spr");
  studio.add("inventory_pulse_spr", {paint(panel.width(), panel.height(), [&](int x, int y) {
               const Rgba metal = panel.at(x, y);
               // Picks out the opaque pixels whose red is above 100 and leaves the rest clear.
               return metal.a == 255 && metal.r > 100 ? studio.colour('x') : Rgba{};
             })});
}

}  // namespace bake
