#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "runtime/data/grid.h"
#include "runtime/graphics/style.h"
#include "runtime/image.h"

namespace rt {

/// As a target, `window` is the window's own framebuffer.
enum class TextureId : unsigned { window = 0 };
enum class ProgramId : unsigned {};

/// What the graphics card is fed. Positions are in clip space.
struct GpuVertex {
  float x;
  float y;
  float u;
  float v;
  std::uint32_t abgr;
};

/// Corners in order round the edge. A triangle repeats its last one.
using GpuQuad = std::array<GpuVertex, 4>;

struct RenderTarget {
  TextureId texture = TextureId::window;
  int width = 0;
  int height = 0;

  friend bool operator==(const RenderTarget&, const RenderTarget&) = default;
};

/// Everything that one draw call depends on, apart from uniforms.
struct DrawCall {
  static constexpr int max_textures = 4;
  static constexpr int max_quads = 4096;

  RenderTarget target;
  ProgramId program{};
  Blend blend = Blend::normal;
  Filter filter = Filter::point;
  std::array<TextureId, max_textures> textures{};  ///< by unit; the picture drawn is on unit 0

  friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

/// The little that drawing needs of a graphics API. Row 0 of a texture is its top.
class GraphicsBackend {
 public:
  enum class Wrap { clamp, repeat };

  virtual ~GraphicsBackend() = default;

  /// False lets callers skip all work whose only result would be pixels.
  virtual bool draws() const = 0;

  /// Its pixels are undefined until they are written or cleared.
  virtual TextureId make_texture(int width, int height, Wrap wrap) = 0;
  virtual void free_texture(TextureId texture) = 0;
  virtual void write(TextureId texture, Cell at, const Image& pixels) = 0;
  /// What lies outside the target is transparent.
  virtual Image read(const RenderTarget& target, const Region& part) = 0;

  /// Throws `std::runtime_error` with the compiler's message.
  virtual ProgramId make_program(std::string_view name, std::string_view fragment_source) = 0;
  /// Negative when the program does not use it.
  virtual int locate_uniform(ProgramId program, std::string_view name) = 0;
  /// One, two or four components.
  virtual void set_uniform(ProgramId program, int location, std::span<const float> value) = 0;
  virtual void set_sampler_unit(ProgramId program, int location, int unit) = 0;

  virtual void clear(const RenderTarget& target, Colour colour, double alpha) = 0;
  virtual void draw(const DrawCall& call, std::span<const GpuQuad> quads) = 0;
};

/// Draws nothing and reads back transparent pixels: for tests and soak runs.
std::unique_ptr<GraphicsBackend> make_null_backend();

/// OpenGL 3.3 core. The context must be current from now until the back end is destroyed.
/// Throws `std::runtime_error` when the context is too old.
std::unique_ptr<GraphicsBackend> make_gl_backend();

}  // namespace rt
