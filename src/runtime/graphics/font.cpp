/*
 * Turns the frames of a sprite into glyphs and sets text in lines with them. The constructor
 * measures each frame once, and after that a character's code, less the first code, is an index
 * into the glyphs. Setting text goes through it byte by byte, adding up advances, and after each
 * character other than a space checks whether the last word must move to a new line. Widths are
 * whole sprite pixels, with no scale applied.
 */
#include "runtime/graphics/font.h"

#include "runtime/graphics/sprite.h"

namespace rt {
namespace {

/// How much of a frame's width a space takes in a proportional font.
constexpr double blank_share = 3.0 / 8;

/// Such bytes are skipped, so a UTF-8 character that the font lacks leaves one blank, not several.
bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

Font::Font(SpriteId id, const Sprite& sprite, const FontLayout& layout)
    : sprite_(id), height_(sprite.height), first_code_(layout.first_code) {
  const int blank_width =
      layout.proportional ? nearest_int(sprite.width * blank_share) : sprite.width;
  // Set before the loop, which copies it for empty frames. A proportional font 16 wide gets a
  // blank of 6 plus the spacing.
  blank_ = {.advance = blank_width + layout.spacing};

  for (const SpriteFrame& frame : sprite.frames) {
    const Region ink = BitMask(*frame.image, frame.part).bounds();
    // Only the columns are trimmed. The full height stays, so that glyphs keep their level on the
    // line.
    const Region columns = layout.proportional ? Region{ink.x1, 0, ink.x2, sprite.height - 1}
                                               : Region{0, 0, sprite.width - 1, sprite.height - 1};
    const Glyph glyph{.frame = static_cast<int>(glyphs_.size()),
                      .part = edges_of(columns),
                      .advance = columns.width() + layout.spacing};
    // An empty frame still takes its place in the list, because glyph() finds glyphs by position.
    glyphs_.push_back(ink.empty() ? blank_ : glyph);
  }
}

const Font::Glyph& Font::glyph(char character) const {
  // Where `char` is signed, bytes from 128 up would be negative without the cast. With a first
  // code of 32, 'A' (65) is frame 33.
  const int frame = static_cast<unsigned char>(character) - first_code_;
  return frame >= 0 && frame < std::ssize(glyphs_) ? glyphs_[frame] : blank_;
}

int Font::width_of(std::string_view text) const {
  int width = 0;
  for (const char character : text) width += glyph(character).advance;
  return width;
}

std::vector<Font::Line> Font::set_lines(std::string_view text,
                                        std::optional<double> wrap_width) const {
  // Text that isn't empty starts with one line, so `lines.back()` below is valid. "a##b" gives
  // three lines, the middle one empty.
  std::vector<Line> lines(text.empty() ? 0 : 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' || text[i] == '\n') {
      lines.emplace_back();
      continue;
    }
    if (text[i] == '\r' || continues_character(text[i])) continue;
    // Steps over the backslash, so that the '#' is added as text. The test for breaks has already
    // been passed for this round.
    if (text.substr(i).starts_with("\\#")) ++i;

    lines.back().text += text[i];
    lines.back().width += glyph(text[i]).advance;
    // Spaces at the end of a line may stick out. They cause no break until a visible character
    // follows.
    if (wrap_width && text[i] != ' ') wrap_last_line(lines, *wrap_width);
  }
  return lines;
}

/// Moves the last word to a new line if it has made its line too long.
void Font::wrap_last_line(std::vector<Line>& lines, double wrap_width) const {
  Line& line = lines.back();
  if (line.width <= wrap_width) return;
  const std::size_t gap = line.text.rfind(' ');
  if (gap == std::string::npos) return;
  // All the spaces before the word are dropped: "one  two" leaves "one" and moves "two". If only
  // spaces come before the word, the line stays as it is.
  const std::size_t last_kept = line.text.find_last_not_of(' ', gap);
  if (last_kept == std::string::npos) return;

  const std::string word = line.text.substr(gap + 1);
  line.text.resize(last_kept + 1);
  line.width = width_of(line.text);
  // `line` refers into `lines` and may dangle after this, so the old line is finished first.
  lines.push_back({word, width_of(word)});
}

}  // namespace rt
