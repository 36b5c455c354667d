/*
 * Cuts source text into lines of words, each of which remembers its file and line number, and
 * turns those words into checked values. Readers call `word`, `integer`, `real` or `split` on a
 * `Line`; whatever does not fit goes through `fail`, which throws a `SourceError` naming the
 * place. A value that is returned has therefore passed its check.
 */
#include "bake/source.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/files.h"

namespace bake {
namespace {

// The whole text must be used up: "12x" stops at the 'x' and is refused, as are an empty text, a
// leading space and a leading '+'.
template <class Number>
bool parse(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

void Line::fail(std::string_view message) const {
  throw SourceError(fmt::format("{}: error: {}", place, message));
}

const std::string& Line::word(std::size_t index) const {
  if (index >= words.size()) fail("the line ends too soon");
  return words[index];
}

bool Line::has(std::size_t index, std::string_view text) const {
  return index < words.size() && words[index] == text;
}

void Line::expect_end(std::size_t count) const {
  if (words.size() > count) fail(fmt::format("unexpected '{}'", words[count]));
}

int Line::integer(std::string_view text) const {
  int value = 0;
  if (!parse(text, value)) fail(fmt::format("'{}' is not a whole number", text));
  return value;
}

double Line::real(std::string_view text) const {
  double value = 0;
  // `from_chars` also reads "inf" and "nan", which the second test turns away.
  if (!parse(text, value) || !std::isfinite(value)) fail(fmt::format("'{}' is not a number", text));
  return value;
}

// Empty parts count too: "3,,4" has three parts and an empty text has one.
std::vector<std::string> Line::split(std::string_view text, char separator,
                                     std::size_t count) const {
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  if (parts.size() != count) {
    fail(fmt::format("'{}' should be {} values parted by '{}'", text, count, separator));
  }
  return parts;
}

Lines split_lines(const std::string& file_name, const std::string& text) {
  Lines lines;
  std::istringstream rows(text);
  std::string row;
  // Dropped rows are numbered as well, so that `place` agrees with the file.
  for (int number = 1; std::getline(rows, row); ++number) {
    Line line{.place = fmt::format("{}:{}", file_name, number)};
    std::istringstream words(row);
    for (std::string word; words >> word;) line.words.push_back(word);
    if (!line.words.empty() && !line.words.front().starts_with('#')) lines.push_back(line);
  }
  return lines;
}

Lines read_lines(const std::filesystem::path& file) {
  return split_lines(file.string(), read_file(file));
}

}  // namespace bake
