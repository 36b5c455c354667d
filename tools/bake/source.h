#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a source; the message starts with "file:line:".
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One line of a source, split at white space, that can blame itself.
struct Line {
  std::string place;  // "file:line"
  std::vector<std::string> words;

  [[noreturn]] void fail(std::string_view message) const;

  /// The word at `index`; fails when the line is shorter.
  const std::string& word(std::size_t index) const;
  bool has(std::size_t index, std::string_view text) const;
  /// Fails when the line has more than `count` words.
  void expect_end(std::size_t count) const;

  int integer(std::string_view text) const;
  double real(std::string_view text) const;
  /// Cuts "3,4" or "16x16" into exactly `count` parts.
  std::vector<std::string> split(std::string_view text, char separator, std::size_t count) const;
};

using Lines = std::vector<Line>;

/// The lines of `text` without the blank ones and the comments, which start with "#".
Lines split_lines(const std::string& file_name, const std::string& text);
Lines read_lines(const std::filesystem::path& file);

}  // namespace bake
