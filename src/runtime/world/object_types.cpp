/*
 * Keeps the object types in a list indexed by their numbers, each with the class bound to it, if
 * any. `declare` must come before `bind`, which throws for an unknown number, and it ends by
 * recording the ancestors of each type. `make` climbs the parents to find a class, and
 * `inheritance_mismatches` compares the classes with the table.
 */
#include "runtime/world/object_types.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace rt {

void ObjectTypes::declare(std::span<const ObjectInfo> table) {
  for (const ObjectInfo& row : table) {
    // Negative numbers are refused before they are used as an index.
    if (number_of(row.id) < 0 || exists(row.id)) {
      throw std::logic_error(fmt::format("object {} needs a number of its own", row.name));
    }
    const auto index = static_cast<std::size_t>(row.id);
    // Numbers may have gaps: 0 and 3 alone give four slots, and lookups skip the empty 1 and 2.
    types_.resize(std::max(types_.size(), index + 1));
    types_[index].info = row;
  }
  // Traced after the whole table is in, so a row may name a parent that comes later.
  trace_descent();
}

void ObjectTypes::trace_descent() {
  const std::size_t count = types_.size();
  // One row per type and one column per ancestor. The width changes with the count, so it is
  // rebuilt whole. With four types, type 2 with parent 1 sets cells 10 and 9.
  descent_.assign(count * count, false);
  for (std::size_t row = 0; row < count; ++row) {
    for (ObjectId id = types_[row].info.id; id != ObjectId::none; id = (*this)[id].parent) {
      const ObjectInfo& ancestor = (*this)[id];
      // A cell already set in this row means the walk has come back to a type it passed; without
      // the throw it would circle forever.
      if (std::exchange(descent_[row * count + number_of(id)], true)) {
        throw std::logic_error(fmt::format("object {} descends from itself", ancestor.name));
      }
    }
  }
}

void ObjectTypes::bind(ObjectId id, Class bound) {
  const ObjectInfo& info = (*this)[id];
  if (has_class(id)) throw std::logic_error(fmt::format("object {} has two classes", info.name));
  types_[number_of(id)].bound = bound;
}

bool ObjectTypes::exists(ObjectId id) const {
  // A negative number turns into a huge index and fails the range test.
  const auto index = static_cast<std::size_t>(id);
  return index < types_.size() && types_[index].info.id == id;
}

bool ObjectTypes::has_class(ObjectId id) const {
  // `includes` marks a bound class, since `make` is null for an abstract one.
  return exists(id) && types_[number_of(id)].bound.includes != nullptr;
}

const ObjectInfo& ObjectTypes::operator[](ObjectId id) const {
  if (!exists(id)) throw std::out_of_range(fmt::format("there is no object {}", number_of(id)));
  return types_[number_of(id)].info;
}

std::optional<ObjectId> ObjectTypes::find(std::string_view name) const {
  for (const Type& type : types_) {
    if (type.info.id != ObjectId::none && type.info.name == name) return type.info.id;
  }
  return std::nullopt;
}

std::vector<ObjectInfo> ObjectTypes::all() const {
  std::vector<ObjectInfo> rows;
  for (const Type& type : types_) {
    if (type.info.id != ObjectId::none) rows.push_back(type.info);
  }
  return rows;
}

std::unique_ptr<Instance> ObjectTypes::make(ObjectId id) const {
  for (; id != ObjectId::none; id = (*this)[id].parent) {
    // A type without a class takes that of its nearest ancestor that has one, or plain `Instance`
    // if there is none. An abstract class ends the climb with an error.
    if (!has_class(id)) continue;
    const Type& type = types_[number_of(id)];
    if (type.bound.make) return type.bound.make();
    throw std::logic_error(fmt::format("object {} is abstract", type.info.name));
  }
  return std::make_unique<Instance>();
}

std::vector<std::string> ObjectTypes::inheritance_mismatches() const {
  std::vector<std::string> mismatches;
  for (const Type& type : types_) {
    if (!type.bound.make) continue;
    // The sample never joins the world, so its create event does not run.
    const std::unique_ptr<Instance> sample = type.bound.make();
    for (const Type& other : types_) {
      if (!other.bound.includes) continue;
      const bool derives = other.bound.includes(*sample);
      // If B's class derives from A's but the table gives B no parent, the two answers differ and
      // B is reported as descending only in its class.
      if (derives == is_a(type.info.id, other.info.id)) continue;
      mismatches.push_back(fmt::format("{} descends from {} only in {}", type.info.name,
                                       other.info.name, derives ? "its class" : "the table"));
    }
  }
  return mismatches;
}

}  // namespace rt
