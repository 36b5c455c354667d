#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/collision/shape.h"
#include "runtime/data/grid.h"

namespace rt {

/// Files instances by the squares that their bounding boxes lie on.
///
/// Positions are plain fields, so nothing reports a move. Instead every instance that an event can
/// reach is watched: the running one, and those that a query or a handle has given out. `refresh`
/// looks at those only, and forgets each once the event that held it is over.
class SpatialIndex {
 public:
  SpatialIndex() : buckets_(squares_across * squares_across) {}

  /// `slot` is a small number that no other instance in the index has. The `lineage` of its type,
  /// the eldest ancestor, lets a search pass over all that are of no kin to what it seeks.
  void add(std::size_t slot, Instance& instance, ObjectId lineage);
  void remove(std::size_t slot);

  void begin_event() { ++event_; }
  void watch(std::size_t slot) {
    Entry& entry = entries_[slot];
    if (entry.watched_in == never) watched_.push_back(slot);
    entry.watched_in = event_;
  }
  /// For when code outside any event has run, which may hold anything.
  void watch_all();
  /// Refiles the watched instances that have changed. The calls below rely on it.
  void refresh();

  bool may_touch(std::size_t slot, const Rect& area) const {
    return entries_[slot].filed && touches(entries_[slot].box, area);
  }
  /// Roughly how many instances could be tested outright in the time that searching `area` takes.
  /// A square holds instances of every type, so a wide search in a crowd is dear.
  static int search_cost(const Rect& area) {
    constexpr int tests_a_square = 6;
    return count(squares_under(area)) * tests_a_square;
  }

  /// Calls `visit(Instance&)` once for each active instance of the `lineage` (any, for
  /// `any_object`) whose type `wanted(ObjectId)` accepts and whose box touches `area`, in no
  /// particular order, until it returns false.
  template <class Wanted, class Visit>
  void search(const Rect& area, ObjectId lineage, Wanted wanted, Visit visit) {
    ++search_;
    const auto visit_all = [&](const Bucket& bucket) {
      for (const Shelf& shelf : bucket) {
        if (lineage != any_object && shelf.lineage != lineage) continue;
        for (const Filed filed : shelf.filed) {
          if (!wanted(filed.type)) continue;
          Entry& entry = entries_[filed.slot];
          if (std::exchange(entry.seen_in, search_) == search_) continue;
          if (touches(entry.box, area) && !visit(*entry.instance)) return false;
        }
      }
      return true;
    };
    if (!visit_all(large_)) return;
    for (const Cell square : squares_under(area)) {
      if (!visit_all(bucket(square))) return;
    }
  }

 private:
  struct Filed {
    std::size_t slot;
    ObjectId type;
  };
  /// What a square holds of one lineage. In a crowd a square holds many kinds of thing, and most
  /// searches want only one.
  struct Shelf {
    ObjectId lineage;
    std::vector<Filed> filed;
  };
  using Bucket = std::vector<Shelf>;

  static constexpr double square_size = 32;
  /// The squares repeat beyond this many, so the index covers any room.
  static constexpr unsigned squares_across = 64;
  /// An instance on more squares than this is looked at by every search instead.
  static constexpr int most_squares = 36;
  static constexpr std::uint64_t never = 0;

  /// All that a bounding box depends on.
  struct Pose {
    Vec2 position;
    Vec2 scale;
    double angle = 0;
    SpriteId mask = SpriteId::none;

    friend bool operator==(const Pose&, const Pose&) = default;
  };

  struct Entry {
    Instance* instance = nullptr;
    Rect box;
    std::uint64_t seen_in = never;
    std::uint64_t watched_in = never;
    Pose pose;
    Region squares;  ///< empty unless it is filed
    bool filed = false;
    ObjectId lineage = ObjectId::none;
  };

  static Region squares_under(const Rect& area);
  static int count(const Region& squares) { return squares.width() * squares.height(); }
  Bucket& bucket(Cell square) {
    return buckets_[static_cast<unsigned>(square.x) % squares_across * squares_across +
                    static_cast<unsigned>(square.y) % squares_across];
  }

  static std::vector<Filed>& shelf(Bucket& bucket, ObjectId lineage);
  void update(std::size_t slot);
  void refile(std::size_t slot, const Region& squares);
  template <class Action>
  void for_each_bucket(const Region& squares, Action action);

  std::vector<Entry> entries_;
  std::vector<Bucket> buckets_;
  Bucket large_;
  std::vector<std::size_t> watched_;
  std::uint64_t event_ = 1;
  std::uint64_t search_ = never;
};

}  // namespace rt
