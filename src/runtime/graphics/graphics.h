#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/graphics/sprites.h"
#include "runtime/graphics/style.h"
#include "runtime/graphics/surface.h"

namespace rt {

class Font;
class GraphicsBackend;
class Renderer;
class Tiles;

/// Undoes one change of drawing state or target when it goes out of scope. Guards nest.
class [[nodiscard]] DrawGuard {
 public:
  DrawGuard(DrawGuard&& other) noexcept;
  DrawGuard& operator=(DrawGuard&&) = delete;
  ~DrawGuard();

 private:
  friend class Graphics;
  friend class Renderer;
  explicit DrawGuard(Renderer& renderer);

  Renderer* renderer_;
};

/// All drawing. There is no current colour, alpha or font: each call says what it wants.
///
///     const auto target = gfx().target(darkness);
///     const auto blend = gfx().use(Blend::add);
///     gfx().draw_sprite(light, at, {.scale = 0.2, .colour = Col::orange, .alpha = 0.7});
class Graphics {
 public:
  /// `window_size` is the one size that the game sees, whatever the real window's.
  Graphics(std::unique_ptr<GraphicsBackend> backend, const Sprites& sprites, Vec2 window_size);
  ~Graphics();

  // Sprites. An unknown one draws nothing.

  /// With its origin on `at`, scaled and turned about that point.
  void draw_sprite(SpriteId id, Vec2 at, const Look& look = {});
  /// Fills `area`; origin, scale and angle play no part.
  void draw_sprite_stretched(SpriteId id, const Rect& area, const Look& look = {});
  /// `part` is in the frame's pixels, and its top-left corner goes on `at`.
  void draw_sprite_part(SpriteId id, const Rect& part, Vec2 at, const Look& look = {});
  /// Covers the whole target with upright copies, one of which has its origin on `at`.
  void draw_sprite_tiled(SpriteId id, Vec2 at, const Look& look = {});
  /// Onto any four corners, clockwise from the top-left one.
  void draw_sprite_quad(SpriteId id, const std::array<Vec2, 4>& corners, const Look& look = {});

  // Surfaces. Their origin is the top-left corner.

  /// Transparent black, and at least one pixel each way.
  [[nodiscard]] Surface make_surface(int width, int height);
  [[nodiscard]] Surface make_surface(Vec2 size);
  void draw_surface(const Surface& surface, Vec2 at = {}, const Look& look = {});
  void draw_surface_stretched(const Surface& surface, const Rect& area, const Look& look = {});
  void draw_surface_part(const Surface& surface, const Rect& part, Vec2 at, const Look& look = {});
  /// Every surface ceases to exist, as after a device reset.
  void lose_surfaces();

  // Shapes. A `Rect` gives edges: to cover the pixels x1 to x2, its right edge is x2 + 1.

  /// Overwrites the whole target, alpha included.
  void clear(Colour colour = Col::black, double alpha = 0);
  void fill_rect(const Rect& area, Colour colour, double alpha = 1);
  /// The outline lies inside `area`.
  void outline_rect(const Rect& area, Colour colour, double alpha = 1, double thickness = 1);
  void fill_rounded_rect(const Rect& area, double radius, Colour colour, double alpha = 1);
  void fill_circle(Vec2 centre, double radius, Colour colour, double alpha = 1);
  void outline_circle(Vec2 centre, double radius, Colour colour, double alpha = 1);
  void draw_line(Vec2 from, Vec2 to, Colour colour, double alpha = 1, double thickness = 1);
  /// The pixel whose top-left corner is `at`.
  void draw_point(Vec2 at, Colour colour, double alpha = 1);
  /// Triangles textured with a repeating frame, or plain when `texture` is `SpriteId::none`.
  void draw_strip(std::span<const Vertex> vertices, SpriteId texture = SpriteId::none,
                  double frame = 0);
  void draw_fan(std::span<const Vertex> vertices, SpriteId texture = SpriteId::none,
                double frame = 0);

  // Text. Without a font it draws nothing and has size 0.

  /// A font lasts as long as the runtime. The sprite's origin plays no part.
  FontId make_font(SpriteId sprite, const FontLayout& layout = {});
  void draw_text(std::string_view text, Vec2 at, const TextStyle& style);
  /// The widest line and the height of all lines, wrapped and scaled as the style says.
  Vec2 text_size(std::string_view text, const TextStyle& style) const;

  // State. It starts as normal blending, point filtering and no shader.

  DrawGuard use(Blend blend);
  DrawGuard use(Filter filter);
  DrawGuard use(Shader shader);
  DrawGuard use(PaletteSwap swap);
  /// Draws into the surface, in its own pixels.
  DrawGuard target(const Surface& surface);
  /// Stretches `area` of the room over the whole current target. It moves by whole pixels of the
  /// target, so that magnified art does not shimmer as it scrolls.
  DrawGuard view(const Rect& area);
  /// Changes the filter until the innermost guard ends, or for good outside any.
  void set_filter(Filter filter);
  /// What the current target shows, in the coordinates now drawn with.
  Rect visible_area() const;

  // Shaders: `assets/shaders/NAME.frag`, GLSL within ES 3.0, with no version line. These are
  // declared for it already:
  //
  //     in vec2 v_uv;                 where to sample u_texture; (0, 0) is a surface's top-left
  //     in vec4 v_colour;             the draw's colour and alpha
  //     uniform sampler2D u_texture;  the surface drawn, or the atlas that holds the sprite
  //     uniform vec4 u_frame;         left, top, right, bottom of the whole frame within u_texture
  //     out vec4 frag_colour;         straight alpha
  //
  // `(v_uv - u_frame.xy) / (u_frame.zw - u_frame.xy)` runs from 0 to 1 across a frame. One texel
  // outside the frame repeats its edge; further out lie other sprites.

  /// Compiled on first use, and cheap to look up again. Throws if it is missing or malformed.
  Shader shader(std::string_view name);
  Uniform uniform(Shader shader, std::string_view name);
  /// A shader keeps its values, and need not be in use when they are set.
  void set(Uniform uniform, double value);
  void set(Uniform uniform, Vec2 value);
  /// Up to three samplers a shader, filtered like the draw. 0 to 1 spans the surface or the
  /// frame; a frame repeats beyond that.
  void set_sampler(Uniform sampler, const Surface& surface);
  void set_sampler(Uniform sampler, SpriteId sprite, double frame = 0);

  /// The room's static tiles ("runtime/graphics/tiles.h").
  Tiles& tiles() { return *tiles_; }

  // Frames. Outside any `target` or `view`, drawing goes to the window, in `window_size()` pixels.

  Vec2 window_size() const;
  /// False when the back end draws nothing.
  bool draws() const;
  /// Starts a black frame for a real window of that many pixels, shown in it as `fit` says.
  void begin_frame(Vec2 drawable_size, FrameFit fit = FrameFit::whole_window);
  /// Finishes the frame, scaled into the window if the sizes differ. Swap buffers next.
  void end_frame();
  /// Where the frame shows in the real window, in the window's own pixels.
  Rect shown_frame() const;
  /// The frame at `window_size()`, opaque. On a real display, take it before buffers are swapped.
  Image screenshot();
  /// How many draw calls went out between the last two `end_frame`s.
  int draw_calls() const;

 private:
  const Font* font(FontId id) const;

  const Sprites& sprites_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Tiles> tiles_;
  std::vector<Font> fonts_;
};

/// Where a frame of `size` appears in a window of `drawable_size`: centred, as large as fits.
Rect letterbox(Vec2 size, Vec2 drawable_size);
/// Where a frame of `size` appears in a window of `drawable_size` when it is shown as `fit` says.
Rect shown_frame(Vec2 size, Vec2 drawable_size, FrameFit fit);

/// The running game's drawing.
Graphics& gfx();

}  // namespace rt
