#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace rt {

/// A number, a text or nothing: for data that is really mixed, such as stored records.
/// Values order as absent, then numbers, then texts; a number never equals a text.
class Value {
 public:
  Value() = default;
  template <class Number>
    requires std::is_arithmetic_v<Number>
  Value(Number number) : held_(static_cast<double>(number)) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : held_(std::string(text)) {}

  bool is_absent() const { return std::holds_alternative<std::monostate>(held_); }
  bool is_number() const { return std::holds_alternative<double>(held_); }
  bool is_text() const { return std::holds_alternative<std::string>(held_); }

  /// These two throw when the value is of another kind.
  double number() const { return std::get<double>(held_); }
  const std::string& text() const { return std::get<std::string>(held_); }

  double number_or(double other) const { return is_number() ? number() : other; }
  std::string text_or(std::string_view other) const {
    return is_text() ? text() : std::string(other);
  }

  friend bool operator==(const Value&, const Value&) = default;
  friend bool operator<(const Value& a, const Value& b) { return a.held_ < b.held_; }

 private:
  std::variant<std::monostate, double, std::string> held_;
};

using List = std::vector<Value>;
using Map = std::map<Value, Value>;

/// The entry under `key`, or an absent value.
inline const Value& lookup(const Map& map, const Value& key) {
  static const Value absent;
  const auto entry = map.find(key);
  return entry == map.end() ? absent : entry->second;
}

}  // namespace rt
