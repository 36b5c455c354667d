// The title's heart gathering out of sparks, and the rot that then takes it.

#include <cmath>

#include "bake/painters/subjects.h"

namespace bake {
namespace {

// Sparks circle the centre and close in as `gathered` goes from 0 to 1, down to 40% of their
// starting distance. Every other spark runs 4 pixels further in, and each tail dot trails its
// spark by 0.06 radians.
void draw_sparks(Picture& frame, Rgba colour, double gathered) {
  constexpr int sparks = 10, tail = 3;
  const double centre = frame.width() / 2.0;
  for (int i = 0; i < sparks; ++i) {
    for (int step = 0; step < tail; ++step) {
      const double angle = full_turn * i / sparks + 2 * gathered - 0.06 * step;
      const double distance = (centre - 2 - i % 2 * 4) * (1 - 0.6 * gathered);
      frame.plot(static_cast<int>(centre + distance * std::cos(angle)),
                 static_cast<int>(centre + distance * std::sin(angle)), colour);
    }
  }
}

}  // namespace

void paint_title_heart(Studio& studio) {
  const Picture& whole = studio.piece("title_heart_whole");
  const Picture& rotten = studio.piece("title_heart_corrupt_spr");
  const double centre = whole.width() / 2.0;
  studio.add_centred("title_heart_appear_spr", sweep(24, [&](double progress) {
                       // The heart is formed at a progress of 0.55 and the rot starts at 0.65, so
                       // the two never overlap. Of the 24 frames, 13 is the first fully gathered
                       // one and 15 the first with a rot radius above 0.
                       const double gathered = ease(0, 0.55, progress);
                       const double formed_radius = 0.8 * centre * gathered;
                       const double rot_radius = 0.9 * centre * ease(0.65, 1, progress);
                       Picture frame = paint(whole.width(), whole.height(), [&](int x, int y) {
                         const double r = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                         // Rot is tested first, so it covers the heart. The radius stops at 0.9 of
                         // the half width, so the last frame takes the whole rotten picture
                         // outright to include what lies beyond.
                         if (r < rot_radius || progress == 1) return rotten.at(x, y);
                         if (r > formed_radius || whole.at(x, y).a == 0) return Rgba{};
                         // The outer two pixels of the formed disc are drawn as a rim in one
                         // colour.
                         return r > formed_radius - 2 ? studio.colour('y') : whole.at(x, y);
                       });
                       if (gathered < 1) draw_sparks(frame, studio.colour('D'), gathered);
                       return frame;
                     }));
}

}  // namespace bake
