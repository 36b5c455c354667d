#pragma once

// Texts are UTF-8, generalised to carry any 32-bit value: 0, surrogates and beyond U+10FFFF too.

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

inline constexpr char32_t replacement_character = 0xfffd;

void append_code_point(std::string& text, char32_t code);
/// Removes the first character of a text that is not empty. A byte that starts no well-formed
/// sequence reads as `replacement_character`.
char32_t take_code_point(std::string_view& text);

std::string from_code_points(std::u32string_view codes);
std::u32string to_code_points(std::string_view text);
std::size_t count_code_points(std::string_view text);

}  // namespace rt
