#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/data/value.h"

namespace mv {

/// A number as the player reads it: no decimals when whole, else two.
std::string number_text(double number);
/// A text as it is, a number by `number_text`, and nothing as "undefined".
std::string value_text(const rt::Value& value);

enum class Parse { number, verbatim };
/// Trims the zeros that trail a decimal point, then the point.
std::string parse(std::string text, Parse mode = Parse::number);

/// A sprite's name as a display name: "Unicorn_Haunch_spr" gives "Unicorn Haunch".
std::string string_normalize(std::string_view name);
/// Swaps the character at `position`, counting from 1, for `piece`.
std::string string_replace_at(std::string_view text, std::size_t position, std::string_view piece);
bool string_exists_multi(std::string_view text, std::initializer_list<std::string_view> pieces);
/// The word with "a" or "an" before it.
std::string a_an_article(std::string_view word);
/// The first of NAME.EXT, NAME1.EXT, NAME2.EXT... that is free. The extension brings its dot.
std::string file_append_name(std::string_view base, std::string_view extension);

}  // namespace mv
