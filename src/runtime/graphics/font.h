#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/graphics/style.h"

namespace rt {

struct Sprite;

/// The glyphs of a sprite, and the setting of text in lines. Sizes are in the sprite's pixels.
class Font {
 public:
  struct Glyph {
    int frame = 0;
    Rect part;  ///< the columns of the frame to draw; none for a blank
    int advance = 0;
  };
  struct Line {
    std::string text;  ///< without breaks or escapes
    int width = 0;
  };

  Font(SpriteId id, const Sprite& sprite, const FontLayout& layout);

  SpriteId sprite() const { return sprite_; }
  int height() const { return height_; }
  /// A blank for a character that the font lacks.
  const Glyph& glyph(char character) const;

  /// No lines for an empty text. A word wider than `wrap_width` has a line to itself.
  std::vector<Line> set_lines(std::string_view text, std::optional<double> wrap_width) const;

 private:
  int width_of(std::string_view text) const;
  void wrap_last_line(std::vector<Line>& lines, double wrap_width) const;

  SpriteId sprite_;
  int height_;
  int first_code_;
  Glyph blank_;
  std::vector<Glyph> glyphs_;
};

}  // namespace rt
