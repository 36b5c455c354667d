#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

/// In characters. Far above anything the game stores: a few packed kilobytes could otherwise ask
/// for gigabytes. Packing refuses a longer text, so that all it makes can be read back.
inline constexpr std::size_t longest_unpacked_text = std::size_t{4} << 20;

/// LZW. Each code, from 256 up without limit, is written as the character of that code point. The
/// text's own characters must be below 256, so packed text cannot be packed again as it is. Nothing
/// when the text is longer than `longest_unpacked_text`.
std::optional<std::string> string_compress(std::string_view text);

/// Nothing when the packed text is malformed or unpacks to more than `longest_unpacked_text`.
std::optional<std::string> string_decompress(std::string_view packed);

}  // namespace mv
