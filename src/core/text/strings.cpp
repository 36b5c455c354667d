/*
 * Formats numbers, tidies names and finds free file names. The functions share no state;
 * `value_text` builds on `number_text`, and `file_append_name` alone asks the file system.
 */
#include "core/text/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/data/code_points.h"
#include "runtime/files.h"

namespace mv {

std::string number_text(double number) {
  // Adding 0 turns a negative zero positive.
  return fmt::format("{:.{}f}", number + 0.0, number == std::floor(number) ? 0 : 2);
}

std::string value_text(const rt::Value& value) {
  return value.is_number() ? number_text(value.number()) : value.text_or("undefined");
}

std::string parse(std::string text, Parse mode) {
  constexpr int most_removed = 10;
  if (mode != Parse::number || text.find('.') == std::string::npos) return text;
  int removed = 0;
  // "2.500" loses two zeros and ends as "2.5"; "3.00" then loses its point as well and gives "3".
  // At most ten characters go, the point included.
  for (; removed < most_removed && text.ends_with('0'); ++removed) text.pop_back();
  if (removed < most_removed && text.ends_with('.')) text.pop_back();
  return text;
}

std::string string_normalize(std::string_view name) {
  constexpr std::string_view suffix = "_spr";
  std::string text(name);
  if (const auto at = text.find(suffix); at != std::string::npos) text.erase(at, suffix.size());

  bool starts_word = true;
  for (char& letter : text) {
    // The underscore must become a space first, since the test at the end of the loop looks for a
    // space to capitalise the next letter.
    if (letter == '_') letter = ' ';
    if (starts_word) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    starts_word = letter == ' ';
  }
  return text;
}

std::string string_replace_at(std::string_view text, std::size_t position, std::string_view piece) {
  std::u32string codes = rt::to_code_points(text);
  // Position 2 of "abc" is index 1. Past the end, `min` turns the swap into an append, where
  // `replace` would throw; position 0 wraps round to a huge index and appends too.
  codes.replace(std::min(position - 1, codes.size()), 1, rt::to_code_points(piece));
  return rt::from_code_points(codes);
}

bool string_exists_multi(std::string_view text, std::initializer_list<std::string_view> pieces) {
  return std::ranges::any_of(pieces, [&](auto piece) { return text.find(piece) != text.npos; });
}

std::string a_an_article(std::string_view word) {
  return fmt::format("{} {}", word.find_first_of("aeiou") == 0 ? "an" : "a", word);
}

std::string file_append_name(std::string_view base, std::string_view extension) {
  std::string name = fmt::format("{}{}", base, extension);
  // Nothing is created here, so a second call gives the same name until a file of that name is
  // written.
  for (int number = 1; rt::file_exists(name); ++number) {
    name = fmt::format("{}{}{}", base, number, extension);
  }
  return name;
}

}  // namespace mv
