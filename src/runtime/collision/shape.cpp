/*
 * Tests masks and boxes, scaled and turned in the room, against figures and one another.
 * `Shape::of` turns away what could not be tested, and the constructor works out the bounds in the
 * room. A figure is carried into the mask's pixels, where `scan` asks for its extent across each
 * row and looks for a solid pixel there. Two masks are compared by passing runs of solid pixels
 * from one to the other as four-cornered figures. Shared edges count for lines and circles, but
 * not for rectangles and masks.
 */
#include "runtime/collision/shape.h"

#include <limits>
#include <utility>

#include "runtime/graphics/sprites.h"

namespace rt {
namespace {

/// Overlaps thinner than this are rounding errors.
constexpr double sliver = 1e-9;
constexpr double infinity = std::numeric_limits<double>::infinity();

/// A stretch of one axis; empty to begin with.
struct Interval {
  // With the infinities this way round, the first value included becomes both ends, and an
  // interval that got none has `low` above `high`.
  double low = infinity;
  double high = -infinity;

  void include(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
};

/// Pixels of one axis, both ends included.
struct Run {
  int first = 0;
  int last = -1;
};

/// The pixels of `within` that `interval` lies on. Its far end counts only if `edges_count`.
Run pixels_under(Interval interval, Run within, bool edges_count) {
  // Written as a negation so that NaN is turned away along with an empty interval.
  if (!(interval.low <= interval.high)) return {};
  // Pixel n spans n to n + 1. An interval from 2 to 5 lies on pixels 2 to 4 with the margin, and
  // on 2 to 5 when edges count.
  const double margin = edges_count ? 0 : sliver;
  const double low = interval.low + margin;
  // A span thinner than both margins would turn inside out; from 3 to 3 it still gives pixel 3.
  const double high = std::max(low, interval.high - margin);
  if (high < within.first || low >= within.last + 1) return {};
  // Clamping comes before the conversion, so a huge value cannot overflow an int.
  return {floor_int(std::max<double>(low, within.first)),
          floor_int(std::min<double>(high, within.last))};
}

/// Widens `across` by the part of an edge that lies between two heights.
void include_edge(Interval& across, Vec2 a, Vec2 b, double top, double bottom) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y < top || a.y > bottom) return;
  // A level edge would divide by zero here, but one that gets this far lies within the band, so
  // its own ends are used. An edge from (0, 0) to (10, 10) between heights 2 and 3 adds 2 to 3.
  const auto x_at = [&](double y) { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
  across.include(a.y < top ? x_at(top) : a.x);
  across.include(b.y > bottom ? x_at(bottom) : b.x);
}

// The corners go round the outline in order, so each one and the next make an edge.
std::array<Vec2, 4> corners_of(const Rect& r) {
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

}  // namespace

Rect box_round(std::span<const Vec2> points) {
  Interval across;
  Interval down;
  for (const Vec2 point : points) {
    across.include(point.x);
    down.include(point.y);
  }
  return {across.low, down.low, across.high, down.high};
}

std::optional<Shape> Shape::of(const Instance& instance, Vec2 at) {
  if (instance.mask() == SpriteId::none) return std::nullopt;
  const Sprite& sprite = sprites()[instance.mask()];
  if (sprite.frames.empty() || sprite.bbox.empty()) return std::nullopt;
  const Shape shape(instance, sprite, at);
  const double area = shape.bounds_.width() * shape.bounds_.height();
  // `to_pixels` divides by the scale, so neither part may be 0. The check on the area turns away
  // coordinates that are infinite or not numbers.
  const bool flat = shape.scale_.x == 0 || shape.scale_.y == 0;
  if (flat || !std::isfinite(area)) return std::nullopt;
  return shape;
}

Shape::Shape(const Instance& instance, const Sprite& sprite, Vec2 at)
    : mask_(sprite.mask(instance.image_index)),
      box_(sprite.bbox),
      position_(at),
      origin_(sprite.origin),
      scale_(instance.image_scale) {
  if (instance.image_angle != 0) {
    cosine_ = std::cos(radians(instance.image_angle));
    sine_ = std::sin(radians(instance.image_angle));
    // Quarter turns stay exact.
    if (std::abs(cosine_) < sliver) cosine_ = 0;
    // A half turn can leave a tiny sine instead of 0, and `is_upright_box` would then fail.
    if (std::abs(sine_) < sliver) sine_ = 0;
  }
  // This comes last because `to_room` reads the position, origin, scale and turn.
  bounds_ = box_round(to_room(edges_of(box_)));
}

Shape Shape::boxed() const {
  Shape box;
  // One solid pixel is stretched over the bounds: 20 by 10 in the room gives a scale of (20, 10).
  box.box_ = {0, 0, 0, 0};
  box.position_ = bounds_.corner();
  box.scale_ = bounds_.size();
  box.bounds_ = bounds_;
  return box;
}

Vec2 Shape::to_room(Vec2 pixel) const {
  const Vec2 v = (pixel - origin_) * scale_;
  // Heights grow downwards, so a positive angle turns anticlockwise on screen: at 90 degrees (1,
  // 0) becomes (0, -1).
  return position_ + Vec2{v.x * cosine_ + v.y * sine_, v.y * cosine_ - v.x * sine_};
}

Vec2 Shape::unturned(Vec2 point) const {
  const Vec2 v = point - position_;
  // Reverses the turn made in `to_room`: at 90 degrees (0, -1) goes back to (1, 0).
  return {v.x * cosine_ - v.y * sine_, v.y * cosine_ + v.x * sine_};
}

Shape::Quad Shape::to_room(const Rect& pixels) const {
  Quad quad = corners_of(pixels);
  for (Vec2& corner : quad) corner = to_room(corner);
  return quad;
}

Shape::Quad Shape::to_pixels(Quad quad) const {
  for (Vec2& corner : quad) corner = to_pixels(corner);
  return quad;
}

template <class Extent>
bool Shape::scan(const Rect& pixels, bool edges_count, Extent extent) const {
  const Run rows = pixels_under({pixels.top, pixels.bottom}, {box_.y1, box_.y2}, edges_count);
  const auto columns = [&](int top, int bottom) {
    return pixels_under(extent(top, bottom), {box_.x1, box_.x2}, edges_count);
  };
  if (rows.first > rows.last) return false;
  if (!mask_) {
    // Without a mask every pixel of the box is solid, so all the rows can be taken as one band.
    const Run run = columns(rows.first, rows.last + 1);
    return run.first <= run.last;
  }
  for (int y = rows.first; y <= rows.last; ++y) {
    const Run run = columns(y, y + 1);
    for (int x = run.first; x <= run.last; ++x) {
      if (mask_->test(x, y)) return true;
    }
  }
  return false;
}

// Edges count for a line, so that it cannot slip between two pixels that meet at a corner.
bool Shape::meets(const Line& line) const {
  // Scaling and turning keep a line straight, so carrying over its ends is enough. A point arrives
  // as a line whose ends are equal.
  const std::array ends{to_pixels(line.from), to_pixels(line.to)};
  return scan(box_round(ends), true, [&](double top, double bottom) {
    Interval across;
    include_edge(across, ends[0], ends[1], top, bottom);
    return across;
  });
}

bool Shape::meets(const Circle& circle) const {
  const Vec2 centre = to_pixels(circle.centre);
  const double radius = std::abs(circle.radius);
  const Vec2 stretch{std::abs(scale_.x), std::abs(scale_.y)};
  const Rect pixels = Rect::around(centre, Vec2{radius, radius} / stretch);
  return scan(pixels, true, [&](double top, double bottom) {
    // `gap` is the room distance from the centre to the nearest height in the band, and `reach` is
    // the half width there, in pixels. With radius 5, scale 1 and a band 3 to 4 below the centre,
    // the gap is 3 and the reach 4.
    const double gap = (std::clamp(centre.y, top, bottom) - centre.y) * stretch.y;
    const double reach = std::sqrt(std::max(0.0, radius * radius - gap * gap)) / stretch.x;
    return Interval{centre.x - reach, centre.x + reach};
  });
}

bool Shape::meets(const Rect& area) const { return meets(corners_of(area)); }

bool Shape::meets(const Quad& quad) const {
  const Quad corners = to_pixels(quad);
  return scan(box_round(corners), false, [&](double top, double bottom) {
    Interval across;
    // Starting from the last corner closes the outline.
    Vec2 from = corners.back();
    for (const Vec2 to : corners) include_edge(across, std::exchange(from, to), to, top, bottom);
    return across;
  });
}

bool Shape::meets(const Shape& other) const {
  // Shrinking one box by a sliver keeps apart neighbours that only share an edge.
  if (!bounds_.grown(-sliver).overlaps(other.bounds_)) return false;
  // Upright boxes fill their bounds, so the overlap just found is the answer.
  if (is_upright_box() && other.is_upright_box()) return true;
  if (!mask_) return other.meets(to_room(edges_of(box_)));
  if (!other.mask_) return meets(other.to_room(edges_of(other.box_)));
  // The mask with the larger pixels has fewer runs where the two overlap.
  const bool coarser = std::abs(scale_.y) >= std::abs(other.scale_.y);
  return coarser ? any_run_meets(other) : other.any_run_meets(*this);
}

bool Shape::any_run_meets(const Shape& other) const {
  // The other's bounds may lie at an angle in these pixels; the box round their corners still
  // covers all that could overlap.
  const Rect shared = box_round(to_pixels(corners_of(other.bounds_)));
  const Run rows = pixels_under({shared.top, shared.bottom}, {box_.y1, box_.y2}, false);
  const Run columns = pixels_under({shared.left, shared.right}, {box_.x1, box_.x2}, false);
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int x = columns.first; x <= columns.last; ++x) {
      if (!mask_->test(x, y)) continue;
      // Solid neighbours are tested as one rectangle: pixels 3, 4 and 5 of a row make a single
      // call.
      const int first = x;
      while (x < columns.last && mask_->test(x + 1, y)) ++x;
      if (other.meets(to_room(edges_of({first, y, x, y})))) return true;
    }
  }
  return false;
}

}  // namespace rt
