/*
 * Wraps the runtime's collision and nearest-instance searches in simpler calls for game code.
 */
#include "core/queries.h"

#include "runtime/collision/collisions.h"

namespace mv {

std::vector<rt::Instance*> collision_rectangle_list(const Rect& area, rt::ObjectId object,
                                                    Outline outline, const rt::Instance* ignored) {
  const rt::Target target = rt::Target(object).except(ignored);
  const rt::HitList hits = rt::list_hits(area, outline == Outline::box ? target.by_box() : target);
  // Copies the pointers out, so the list outlasts `hits`; the instances themselves are not copied.
  return {hits.items().begin(), hits.items().end()};
}

bool any_within(rt::ObjectId object, Vec2 point, double reach) {
  const rt::Instance* nearest = rt::nearest_of(object, point);
  // With no instance at all the pointer is null and the answer is false; one at exactly `reach`
  // does not count.
  return nearest && distance(point, nearest->position()) < reach;
}

}  // namespace mv
