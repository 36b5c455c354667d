#pragma once

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "runtime/graphics/backend.h"
#include "runtime/graphics/batch.h"
#include "runtime/graphics/shader_library.h"
#include "runtime/graphics/surface_slot.h"
#include "runtime/graphics/texture_cache.h"

namespace rt {

/// Everything that a `DrawGuard` restores.
struct DrawState {
  std::shared_ptr<const SurfaceSlot> surface;  ///< null: the window
  std::optional<Rect> view;
  Blend blend = Blend::normal;
  Filter filter = Filter::point;
  Shader shader = Shader::none;
  PaletteSwap swap;
};

using Corners = std::array<Vec2, 4>;

/// Clockwise from the top-left one.
constexpr Corners corners_of(const Rect& r) {
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

/// What lies behind `Graphics`: turns quads into batched draw calls under the current state, and
/// keeps the surfaces and the window's frame.
class Renderer {
 public:
  Renderer(std::unique_ptr<GraphicsBackend> backend, const Sprites& sprites, Vec2 window_size);
  ~Renderer();

  TextureCache& textures() { return textures_; }
  ShaderLibrary& shaders() { return shaders_; }

  DrawState& state() { return state_; }
  void save_state() { saved_.push_back(state_); }
  void restore_state();

  bool draws() const { return draws_; }
  /// Whether a draw at this alpha could change a pixel. Ask before doing any of the next three.
  bool shows(double alpha) const {
    return draws_ && (!state_.surface || state_.surface->exists()) &&
           (alpha > 0 || state_.blend == Blend::off);
  }
  void draw(const TexturePart& picture, const Corners& at, const Rect& uv, Colour colour,
            double alpha);
  void draw(const TexturePart& picture, const std::array<Vertex, 4>& quad);
  void fill(const Corners& at, Colour colour, double alpha);

  Rect visible_area() const;
  /// Target pixels to one unit of the coordinates now drawn with.
  Vec2 zoom() const;
  void clear(Colour colour, double alpha);

  void make_surface(SurfaceSlot& slot, int width, int height);
  void move_surface(SurfaceSlot& from, SurfaceSlot& to);
  void free_surface(SurfaceSlot& slot);
  void lose_surfaces();
  void clear(const RenderTarget& target, Colour colour, double alpha);
  Image read(const RenderTarget& target, const Region& part);

  Vec2 window_size() const { return window_size_; }
  void begin_frame(Vec2 drawable_size, FrameFit fit);
  Rect shown_frame() const { return shown_frame_; }
  void end_frame();
  Image read_frame();
  int draw_calls() const { return draw_calls_; }

 private:
  const RenderTarget& target() const { return state_.surface ? state_.surface->target : frame_; }
  /// Sets the positions of `quad`; false when it lies wholly off the target.
  bool place(const Corners& at, GpuQuad& quad) const;
  void submit(const TexturePart& picture, const GpuQuad& quad, ShaderLibrary::BuiltIn plain);
  Shader choose_shader(ShaderLibrary::BuiltIn plain);
  void clear_new_frame();
  void present_scaled();

  std::unique_ptr<GraphicsBackend> backend_;
  const Sprites& sprites_;
  bool draws_;
  Batch batch_;
  TextureCache textures_;
  ShaderLibrary shaders_;

  DrawState state_;
  std::vector<DrawState> saved_;
  std::set<SurfaceSlot*> surfaces_;

  Vec2 window_size_;
  RenderTarget window_;  ///< the real window
  Rect shown_frame_;     ///< where the frame goes in it
  RenderTarget frame_;   ///< the same when it has the game's size, else a texture that has
  /// Put off until the first draw, since most frames start with a clear of their own.
  bool frame_needs_clear_ = true;
  int draw_calls_ = 0;
};

}  // namespace rt
