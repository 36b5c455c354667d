#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "lab/commands.h"
#include "runtime/math.h"

namespace mv::lab {

/// The words of one line of a script, taken from the front. A word that is missing or of the
/// wrong kind is a `UsageError`.
class ScriptLine {
 public:
  /// Drops a comment: from a "#" outside quotes to the end.
  explicit ScriptLine(std::string_view text);

  bool done() const { return rest_.empty(); }
  std::string_view word();
  double number();
  int whole();
  rt::Vec2 point();
  /// All that is left, spaces and all.
  std::string_view rest();
  /// Takes the next word if it is this one.
  bool take(std::string_view wanted);
  /// Takes a last word "down" (true) or "up" (false).
  std::optional<bool> take_last_down_or_up();

 private:
  std::string_view rest_;
};

std::optional<double> as_number(std::string_view word);

/// What a look-up by name found.
template <class T>
T known(const std::optional<T>& found, std::string_view kind, std::string_view name) {
  if (!found) throw UsageError(fmt::format("there is no {} \"{}\"", kind, name));
  return *found;
}

}  // namespace mv::lab
