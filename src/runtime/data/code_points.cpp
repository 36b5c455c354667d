/*
 * Converts between 32-bit code points and byte sequences of one to seven bytes. Writing and
 * reading share `sequence_length`: the writer takes its length from it, and the reader uses it to
 * turn away sequences longer than needed. Converting or counting a whole text repeats the
 * single-character step, which always uses up at least one byte and so comes to an end.
 */
#include "runtime/data/code_points.h"

#include <bit>
#include <cstdint>

namespace rt {
namespace {

// A lead byte starts with as many ones as its sequence has bytes; each byte after it is 10xxxxxx.
constexpr int tail_bits = 6;
constexpr unsigned tail_mark = 0x80;
constexpr unsigned tail_mask = 0x3f;
constexpr int longest_sequence = 7;

int sequence_length(std::uint64_t code) {
  if (code < tail_mark) return 1;
  // Two bytes hold 11 bits, three 16, six 31 and seven 36, so seven are enough for any 32-bit
  // value.
  int length = 2;
  while (code >> (5 * length + 1) != 0) ++length;  // n bytes hold 5n + 1 bits
  return length;
}

}  // namespace

void append_code_point(std::string& text, char32_t code) {
  const int length = sequence_length(code);
  // Only the low byte survives the cast below: for three bytes, 0xff00 >> 3 is 0x1fe0, which
  // leaves 0xe0.
  const unsigned lead_mark = length == 1 ? 0 : 0xff00 >> length;
  int shift = tail_bits * (length - 1);
  // Widened because seven bytes make the shift 36, more than a 32-bit value allows.
  text += static_cast<char>(lead_mark | std::uint64_t{code} >> shift);
  while (shift > 0) {
    shift -= tail_bits;
    text += static_cast<char>(tail_mark | (code >> shift & tail_mask));
  }
}

char32_t take_code_point(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A single leading one marks a tail byte with no lead before it, and 0xff has eight.
  if (length == 1 || length > longest_sequence || length - 1 > std::ssize(text)) {
    return replacement_character;
  }

  std::uint64_t code = lead & 0x7f >> length;
  for (const char letter : text.substr(0, length - 1)) {
    const auto tail = static_cast<std::uint8_t>(letter);
    // Only the lead byte has been removed by now, so the bytes after it are read again as
    // characters of their own.
    if ((tail & ~tail_mask) != tail_mark) return replacement_character;
    code = code << tail_bits | (tail & tail_mask);
  }
  // Seven bytes can carry more than 32 bits. The length check refuses padded forms: 0xc0 0x80
  // decodes to 0, which needs one byte, not two.
  if (code > UINT32_MAX || sequence_length(code) != length) return replacement_character;
  text.remove_prefix(length - 1);
  return static_cast<char32_t>(code);
}

std::string from_code_points(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) append_code_point(text, code);
  return text;
}

std::u32string to_code_points(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += take_code_point(text);
  return codes;
}

std::size_t count_code_points(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) take_code_point(text);
  return count;
}

}  // namespace rt
