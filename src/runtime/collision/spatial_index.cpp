/*
 * Keeps instances in buckets by grid square, and those on too many squares in one shared bucket.
 * `add` only marks a slot as watched; `refresh` then has `update` compare each watched pose with
 * the last one seen, and `refile` moves the instance if its squares changed. A search sees a move
 * only after a `refresh`.
 */
#include "runtime/collision/spatial_index.h"

#include <algorithm>
#include <utility>

namespace rt {

void SpatialIndex::add(std::size_t slot, Instance& instance, ObjectId lineage) {
  entries_.resize(std::max(entries_.size(), slot + 1));
  entries_[slot].instance = &instance;
  entries_[slot].lineage = lineage;
  watch(slot);
}

void SpatialIndex::remove(std::size_t slot) {
  entries_[slot].instance = nullptr;
  // This cannot wait for `refresh`, since `search` dereferences the instance of whatever is filed.
  update(slot);
}

void SpatialIndex::watch_all() {
  for (std::size_t slot = 0; slot < entries_.size(); ++slot) watch(slot);
}

void SpatialIndex::refresh() {
  std::size_t kept = 0;
  for (const std::size_t slot : watched_) {
    // Updating before the check files the last changes of an event that is already over.
    update(slot);
    if (entries_[slot].watched_in == event_) {
      watched_[kept++] = slot;
    } else {
      // Lets the next `watch` put the slot on the list again.
      entries_[slot].watched_in = never;
    }
  }
  watched_.resize(kept);
}

Region SpatialIndex::squares_under(const Rect& area) {
  const auto square = [](double pixel) {
    constexpr double far = 1e6;
    const double number = pixel / square_size;
    // Limits the number before it becomes an int; NaN fails the comparison and takes the low
    // limit.
    return floor_int(number > -far ? std::min(number, far) : -far);
  };
  const Cell corner{square(area.left), square(area.top)};
  // Buckets repeat after 64 squares, so going further would revisit them. An area from 0 to 3200
  // reaches square 100 but stops at 63.
  constexpr int reach = squares_across - 1;
  return {corner.x, corner.y, std::min(square(area.right), corner.x + reach),
          std::min(square(area.bottom), corner.y + reach)};
}

void SpatialIndex::update(std::size_t slot) {
  Entry& entry = entries_[slot];
  const Instance* instance = entry.instance;
  // A removed or inactive instance keeps this default pose, whose mask is none, and so leaves its
  // buckets.
  Pose pose;
  if (instance && instance->is_active()) {
    pose = {instance->position(), instance->image_scale, instance->image_angle, instance->mask()};
  }
  if (pose == entry.pose) return;
  entry.pose = pose;

  const auto shape = pose.mask == SpriteId::none ? std::nullopt : Shape::of(*instance);
  entry.filed = shape.has_value();
  if (shape) entry.box = shape->bounds();
  refile(slot, shape ? squares_under(entry.box) : Region{});
}

template <class Action>
void SpatialIndex::for_each_bucket(const Region& squares, Action action) {
  // A box on 7 by 7 squares, 49 in all, goes to `large_`. Filing and taking out both pass through
  // here, so they choose alike.
  if (count(squares) > most_squares) return action(large_);
  for (const Cell square : squares) action(bucket(square));
}

std::vector<SpatialIndex::Filed>& SpatialIndex::shelf(Bucket& bucket, ObjectId lineage) {
  const auto found = std::ranges::find(bucket, lineage, &Shelf::lineage);
  return found != bucket.end() ? found->filed : bucket.emplace_back(Shelf{lineage, {}}).filed;
}

void SpatialIndex::refile(std::size_t slot, const Region& squares) {
  Entry& entry = entries_[slot];
  const Region before = std::exchange(entry.squares, squares);
  // A move within the same squares needs only the new box, which `update` has already stored.
  if (before == squares) return;
  const Filed filed{slot, entry.instance ? entry.instance->object_index() : ObjectId::none};
  for_each_bucket(before, [&](Bucket& bucket) {
    std::erase_if(shelf(bucket, entry.lineage),
                  [slot](const Filed& other) { return other.slot == slot; });
  });
  for_each_bucket(squares, [&](Bucket& bucket) { shelf(bucket, entry.lineage).push_back(filed); });
}

}  // namespace rt
