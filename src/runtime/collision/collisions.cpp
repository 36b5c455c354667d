/*
 * Finds which instances a point, line, circle, rectangle or placed mask hits. `search` turns a
 * placed instance into a `Shape`, `visit_shapes` gathers candidates by bounding box, and `meets`
 * makes the finer test. The visitor passed down returns false to stop early, and the queries
 * differ in the visitor they pass. Instances returned to a caller go through `detail::hand_out`
 * first. `Survey` instead keeps the shapes found in one area and tests later lines against those.
 */
#include "runtime/collision/collisions.h"

#include <algorithm>
#include <functional>

#include "runtime/collision/shape.h"
#include "runtime/world/population.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

Rect bounds_of(Vec2 point) { return Rect::at(point, {}); }
Rect bounds_of(const Line& line) { return box_round(std::array{line.from, line.to}); }
// The corners may come in any order; the box round both puts left before right and top before
// bottom.
Rect bounds_of(const Rect& area) {
  return bounds_of(Line{area.corner(), {area.right, area.bottom}});
}
Rect bounds_of(const Circle& circle) {
  return bounds_of(circle.centre).grown(std::abs(circle.radius));
}
Rect bounds_of(const Shape& shape) { return shape.bounds(); }

/// Calls `visit(Instance&, const Shape&)` for what `target` holds in `area`, in no particular
/// order, until it says false.
template <class Visit>
void visit_shapes(const Rect& area, const Instance* asker, const Target& target, Visit visit) {
  // True means carry on, so whatever is passed over answers true and only `visit` can end the
  // search.
  const auto test = [&](Instance& other) {
    if (&other == asker || &other == target.ignored) return true;
    if (target.solid_only && !other.solid) return true;
    const auto shape = Shape::of(other);
    return !shape || !touches(shape->bounds(), area) || visit(other, *shape);
  };

  Population& population = world().population();
  if (!target.only) {
    population.search(target.type, area, test);
  } else if (target.only->is_active()) {
    // The target holds its instance as const, so it is found again by id to get one that can be
    // changed. Its type is not looked at here.
    test(*population.find(target.only->id()));
  }
}

template <class Figure>
bool meets(const Shape& shape, const Figure& figure, const Target& target) {
  // Only the instance that may be hit is reduced to its box; a probing mask keeps its precise
  // form.
  return target.precise ? shape.meets(figure) : shape.boxed().meets(figure);
}

/// Calls `on_hit(Instance&)` for what `figure` hits, in no particular order, until it says false.
template <class Figure, class OnHit>
void search(const Figure& figure, const Instance* asker, const Target& target, OnHit on_hit) {
  visit_shapes(bounds_of(figure), asker, target, [&](Instance& other, const Shape& shape) {
    return !meets(shape, figure, target) || on_hit(other);
  });
}

template <class OnHit>
void search(const Probe& probe, const Target& target, OnHit on_hit) {
  if (!target.only && !any_of(target.type)) return;
  const auto search_with = [&]<class Figure>(const Figure& figure) {
    if constexpr (!std::is_same_v<Figure, Placed>) {
      search(figure, nullptr, target, on_hit);
    } else if (const auto shape = Shape::of(*figure.instance, figure.at)) {
      // The probing instance goes along as the asker, so that it cannot hit itself. Without a
      // shape it hits nothing.
      search(*shape, figure.instance, target, on_hit);
    }
  };
  std::visit(search_with, probe);
}

/// The hit whose id comes `before` all the others.
template <class Before>
Instance* foremost_hit(const Probe& probe, const Target& target, Before before) {
  Instance* foremost = nullptr;
  search(probe, target, [&](Instance& hit) {
    if (!foremost || before(hit.id(), foremost->id())) foremost = &hit;
    // Hits come in no particular order, so the search has to run to its end.
    return true;
  });
  // Only the winner reaches the caller, so the other hits are not handed out.
  if (foremost) detail::hand_out(*foremost);
  return foremost;
}

double gap_between(const Rect& a, const Rect& b) {
  // On each axis at most one difference is positive, and neither is when the spans overlap. Boxes
  // 4 apart across and 3 apart down are 5 apart.
  return length({std::max({0.0, a.left - b.right, b.left - a.right}),
                 std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

}  // namespace

void HitList::insert(Instance& instance) {
  const auto held = items();
  const auto index =
      std::ranges::lower_bound(held, instance.id(), {}, &Instance::id) - held.begin();
  // The place found by id is also where a duplicate would already stand.
  if (index < std::ssize(held) && held[index] == &instance) return;

  if (size_ < few_.size()) {
    // The range takes in one free slot at its end: with 3 held and an index of 1, items 1 and 2
    // move to 2 and 3.
    std::shift_right(few_.begin() + index, few_.begin() + size_ + 1, 1);
    few_[index] = &instance;
  } else {
    // The 17th instance first copies the full array across. From then on `items` reads `many_`,
    // since `size_` exceeds 16.
    if (many_.empty()) many_.assign(few_.begin(), few_.end());
    many_.insert(many_.begin() + index, &instance);
  }
  ++size_;
}

bool hits(const Probe& probe, const Target& target) {
  bool found = false;
  search(probe, target, [&found](Instance&) {
    found = true;
    return false;
  });
  return found;
}

Instance* first_hit(const Probe& probe, const Target& target) {
  return foremost_hit(probe, target, std::less{});
}

Instance* last_hit(const Probe& probe, const Target& target) {
  return foremost_hit(probe, target, std::greater{});
}

HitList list_hits(const Probe& probe, const Target& target) {
  HitList list;
  search(probe, target, [&list](Instance& hit) {
    detail::hand_out(hit);
    list.insert(hit);
    return true;
  });
  return list;
}

Survey::Survey(const Rect& area, const Target& target) : area_(area), target_(target) {
  // `shapes_` stays empty, so a line inside the area hits nothing.
  if (!target.only && !any_of(target.type)) return;
  // What lies wholly outside the area can meet no line inside it, however near its box comes: the
  // margin leaves the edges of a mask's pixels out of the question.
  const Rect around = area.grown(1);
  visit_shapes(area, nullptr, target, [&](Instance&, const Shape& shape) {
    if (meets(shape, around, target)) shapes_.push_back(shape);
    return true;
  });
}

bool Survey::hits(const Line& line) const {
  const Rect reach = bounds_of(line);
  // With both corners of its box inside the area, the whole line is inside. Any other line could
  // meet shapes that were not collected, so it gets a search of its own.
  if (!area_.contains(reach.corner()) || !area_.contains({reach.right, reach.bottom})) {
    return rt::hits(line, target_);
  }
  return std::ranges::any_of(shapes_, [&](const Shape& shape) {
    return touches(shape.bounds(), reach) && meets(shape, line, target_);
  });
}

double gap_to(const Instance& self, Vec2 point) {
  return gap_between(self.bbox(), bounds_of(point));
}

double gap_to(const Instance& self, const Instance& other) {
  return gap_between(self.bbox(), other.bbox());
}

}  // namespace rt
