#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/ids.h"
#include "runtime/world/instance.h"

namespace rt {

/// A row of the table of object types. The name must outlive the table.
struct ObjectInfo {
  ObjectId id = ObjectId::none;
  std::string_view name;
  ObjectId parent = ObjectId::none;
  SpriteId sprite = SpriteId::none;
};

/// The object types: first `declare` the table, then `bind` a class to each row that has one.
class ObjectTypes {
 public:
  /// Adds rows. Throws on a number used twice, an unknown parent or a loop of parents.
  void declare(std::span<const ObjectInfo> table);
  void declare(const ObjectInfo& row) { declare({&row, 1}); }

  /// Makes each class the class of its `object`. Throws when that is undeclared or has a class.
  template <class... Classes>
  void bind() {
    (bind(Classes::object, class_of<Classes>()), ...);
  }

  bool exists(ObjectId id) const;
  bool has_class(ObjectId id) const;
  /// Throws when there is no such type.
  const ObjectInfo& operator[](ObjectId id) const;
  std::optional<ObjectId> find(std::string_view name) const;
  /// Every row, by rising number.
  std::vector<ObjectInfo> all() const;

  /// Whether `type` is `ancestor` or descends from it; false for unknown types.
  bool is_a(ObjectId type, ObjectId ancestor) const {
    const auto row = static_cast<std::size_t>(type);
    const auto column = static_cast<std::size_t>(ancestor);
    return row < types_.size() && column < types_.size() && descent_[row * types_.size() + column];
  }

  /// A new object of the type's class, else of its nearest ancestor's, else a plain `Instance`.
  std::unique_ptr<Instance> make(ObjectId id) const;

  /// A sentence for each pair of bound classes whose inheritance differs from the table's.
  std::vector<std::string> inheritance_mismatches() const;

 private:
  struct Class {
    std::unique_ptr<Instance> (*make)() = nullptr;  ///< null for an abstract class
    bool (*includes)(const Instance&) = nullptr;
  };
  struct Type {
    ObjectInfo info;
    Class bound;
  };

  template <class T>
  static Class class_of() {
    Class result{.includes = [](const Instance& other) {
      return dynamic_cast<const T*>(&other) != nullptr;
    }};
    if constexpr (!std::is_abstract_v<T>) {
      result.make = []() -> std::unique_ptr<Instance> { return std::unique_ptr<Instance>(new T); };
    }
    return result;
  }

  void bind(ObjectId id, Class bound);
  void trace_descent();

  std::vector<Type> types_;  ///< by number
  std::vector<std::uint8_t> descent_;
};

/// The running game's object types.
ObjectTypes& object_types();

}  // namespace rt
