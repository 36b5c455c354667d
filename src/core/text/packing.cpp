#include "core/text/packing.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/data/code_points.h"

namespace mv {
namespace {

constexpr char32_t first_code = 256;

/// Every phrase of the dictionary stands somewhere in the output so far.
struct Phrase {
  std::size_t start = 0;
  std::size_t length = 0;
};

}  // namespace

std::optional<std::string> string_compress(std::string_view text) {
  std::string packed;
  if (text.empty()) return packed;
  if (text.size() > longest_unpacked_text && rt::count_code_points(text) > longest_unpacked_text) {
    return std::nullopt;
  }

  // A phrase is known by the code of all but its last character, and that character.
  std::unordered_map<std::uint64_t, char32_t> dictionary;
  char32_t phrase = rt::take_code_point(text);
  while (!text.empty()) {
    const char32_t next = rt::take_code_point(text);
    const auto [entry, is_new] = dictionary.try_emplace(
        std::uint64_t{phrase} << 32 | next, first_code + static_cast<char32_t>(dictionary.size()));
    if (is_new) rt::append_code_point(packed, phrase);
    phrase = is_new ? next : entry->second;
  }
  rt::append_code_point(packed, phrase);
  return packed;
}

std::optional<std::string> string_decompress(std::string_view packed) {
  std::u32string output;
  std::vector<Phrase> dictionary;
  Phrase previous;
  while (!packed.empty()) {
    const char32_t symbol = rt::take_code_point(packed);
    const std::size_t start = output.size();
    // The previous phrase and the first character of this one, which is about to follow it.
    const Phrase newest{previous.start, previous.length + 1};

    if (symbol < first_code) {
      output += symbol;
    } else {
      if (output.empty()) return std::nullopt;
      const std::size_t index = symbol - first_code;
      const Phrase phrase = index < dictionary.size() ? dictionary[index] : newest;
      for (std::size_t i = 0; i < phrase.length; ++i) output += output[phrase.start + i];
    }
    if (output.size() > longest_unpacked_text) return std::nullopt;
    if (start > 0) dictionary.push_back(newest);
    previous = {start, output.size() - start};
  }
  return rt::from_code_points(output);
}

}  // namespace mv
