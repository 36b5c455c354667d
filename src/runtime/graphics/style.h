#pragma once

#include <optional>

#include "runtime/colour.h"
#include "runtime/ids.h"
#include "runtime/math.h"

namespace rt {

/// One factor for both axes, or one each: `2`, `{-1, 1}` or a `Vec2`.
struct Scale : Vec2 {
  constexpr Scale(double both = 1) : Vec2{both, both} {}
  constexpr Scale(double across, double down) : Vec2{across, down} {}
  constexpr Scale(Vec2 factors) : Vec2(factors) {}
};

/// A frame number or an animation position; takes whole and real numbers alike.
struct FramePosition {
  constexpr FramePosition(double position = 0) : value(position) {}
  double value;
};

/// How the finished frame is shown in a window of another size.
enum class FrameFit {
  whole_window,  ///< stretched over all of it, as the game would lay itself out at that size
  own_shape,     ///< as large as fits at its own shape, between black bars
};

/// How a sprite or a surface is drawn.
struct Look {
  FramePosition frame;  ///< rounded down; wraps
  Scale scale;
  double angle = 0;  ///< degrees counterclockwise
  Colour colour = Col::white;
  double alpha = 1;
};

/// A corner of a strip or a fan.
struct Vertex {
  Vec2 at;
  Vec2 uv;  ///< 0 to 1 spans the frame or surface; a sprite's frame repeats beyond that
  Colour colour = Col::white;
  double alpha = 1;
};

enum class Blend {
  normal,      ///< coverage builds up: alpha 0.9 on a clear surface leaves alpha 0.9
  add,         ///< adds what is drawn, weighted by its alpha: a glow
  subtract,    ///< keeps the colour and multiplies alpha by one minus the alpha drawn: a hole
  reflection,  ///< shows only where the target is covered, and as strongly; keeps its alpha
  tint,        ///< adds what is drawn, weighted by its alpha, to the colour alone
  light,       ///< lights the target: its colour times (1 - the alpha drawn + the colour drawn)
  off,         ///< overwrites colour and alpha
};

enum class Filter { point, smooth };

/// Recolours what is drawn: a colour found in column 0 of `palette` becomes that of `column` in
/// the same row. Takes the place of any shader.
struct PaletteSwap {
  SpriteId palette = SpriteId::none;
  int column = 0;

  friend bool operator==(const PaletteSwap&, const PaletteSwap&) = default;
};

/// A fragment shader; `none` is plain drawing.
enum class Shader : int { none };

/// A uniform or a sampler of one shader. Setting one that the shader does not use does nothing.
struct Uniform {
  Shader shader = Shader::none;
  int location = -1;
};

enum class FontId : int { none };

/// How the frames of a sprite make a font.
struct FontLayout {
  int first_code = ' ';      ///< the character of frame 0
  bool proportional = true;  ///< a glyph is as wide as its visible columns
  int spacing = 0;           ///< pixels added after each glyph
};

enum class Align { left, centre, right };
enum class VAlign { top, middle, bottom };

/// "#" and a line feed break the line; "\#" is a hash.
struct TextStyle {
  FontId font = FontId::none;
  Scale scale;
  Colour colour = Col::white;
  double alpha = 1;
  Align align = Align::left;
  VAlign valign = VAlign::top;
  std::optional<double> wrap_width;    ///< in font pixels, before scaling; wraps between words
  std::optional<double> line_spacing;  ///< from line to line, likewise; else the font's height
  double angle = 0;
  std::optional<Colour> cross_colour;  ///< each glyph shades to it at its top right and bottom left
};

}  // namespace rt
