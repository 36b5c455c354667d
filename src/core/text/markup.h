#pragma once

#include <string>
#include <string_view>

#include "core/basics.h"
#include "runtime/graphics/style.h"
#include "runtime/graphics/surface.h"

namespace mv {

// Text of several colours: "[_c=255]red[/_c] plain". Runs do not nest, and "#" breaks the line.

std::string colorize_text(Colour colour, std::string_view text);
std::string decolorize_text(std::string_view text);
/// Passes the colour of every run through `change`.
std::string recolorize_text(std::string_view text, Colour (*change)(Colour));
/// How long the tag is that the text begins with; 0 when it begins with none.
std::size_t tag_length(std::string_view text);

/// Draws marked-up text. The style's colour is that of whatever stands outside the tags.
void draw_custom_text_surf(Vec2 at, std::string_view text, const rt::TextStyle& style);
/// The same with tighter lines.
void draw_custom_text(Vec2 at, std::string_view text, const rt::TextStyle& style);
/// A square surface just large enough, with the text along its top.
rt::Surface create_text_surf(std::string_view text, rt::FontId font, rt::Align align);

/// Draws plain text letter by letter, kerning the few that need it.
void MV_Font_Brute_Draw(Vec2 at, std::string_view text, const rt::TextStyle& style);

}  // namespace mv
