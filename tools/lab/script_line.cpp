/*
 * Reads a script line from front to back, as words, numbers or whatever is left. rest_ is a view
 * of the unread text, kept trimmed at both ends, so the text behind it must outlive the
 * ScriptLine.
 */
#include "lab/script_line.h"

#include <charconv>
#include <utility>

namespace mv::lab {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  // In blank text nothing is found, and std::min turns npos into the full length. Below, npos + 1
  // wraps to 0, which gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view without_comment(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    // A # inside quotes is kept, so JSON text may contain one.
    if (text[i] == '#' && !quoted) return text.substr(0, i);
  }
  return text;
}

}  // namespace

std::optional<double> as_number(std::string_view word) {
  constexpr double largest = 2e9;
  double number = 0;
  const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, so "12px" is no number. NaN and infinity fail the size test.
  const bool read = error == std::errc() && stop == word.data() + word.size();
  return read && std::abs(number) < largest ? std::optional(number) : std::nullopt;
}

ScriptLine::ScriptLine(std::string_view text) : rest_(trimmed(without_comment(text))) {}

std::string_view ScriptLine::word() {
  if (done()) throw UsageError("a word is missing");
  const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
  rest_ = trimmed(rest_.substr(first.size()));
  return first;
}

double ScriptLine::number() {
  const std::string_view text = word();
  return known(as_number(text), "number", text);
}

int ScriptLine::whole() { return rt::nearest_int(number()); }

rt::Vec2 ScriptLine::point() {
  const double x = number();
  return {x, number()};
}

std::string_view ScriptLine::rest() { return std::exchange(rest_, {}); }

bool ScriptLine::take(std::string_view wanted) {
  // Tried on a copy, so a mismatch consumes nothing.
  ScriptLine ahead = *this;
  if (done() || ahead.word() != wanted) return false;
  *this = ahead;
  return true;
}

std::optional<bool> ScriptLine::take_last_down_or_up() {
  const std::size_t gap = rest_.find_last_of(blanks);
  if (gap == std::string_view::npos) return std::nullopt;
  const std::string_view last = rest_.substr(gap + 1);
  if (last != "down" && last != "up") return std::nullopt;
  rest_ = trimmed(rest_.substr(0, gap));
  return last == "down";
}

}  // namespace mv::lab
