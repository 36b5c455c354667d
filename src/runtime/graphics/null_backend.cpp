/*
 * Stands in for a graphics device where nothing is to be shown: writes, clears and draws do
 * nothing, and reads give transparent pictures.
 */
#include "runtime/graphics/backend.h"
#include "runtime/graphics/pixels.h"

namespace rt {
namespace {

class NullBackend final : public GraphicsBackend {
 public:
  bool draws() const override { return false; }

  // Ids count up from 1 and are not reused after free_texture, so textures stay distinct though
  // nothing is stored.
  TextureId make_texture(int, int, Wrap) override { return static_cast<TextureId>(++textures_); }
  void free_texture(TextureId) override {}
  void write(TextureId, Cell, const Image&) override {}
  Image read(const RenderTarget&, const Region& part) override { return blank_image(part); }

  ProgramId make_program(std::string_view, std::string_view) override { return {}; }
  // The value with which OpenGL, too, reports a uniform that it cannot find.
  int locate_uniform(ProgramId, std::string_view) override { return -1; }
  void set_uniform(ProgramId, int, std::span<const float>) override {}
  void set_sampler_unit(ProgramId, int, int) override {}

  void clear(const RenderTarget&, Colour, double) override {}
  void draw(const DrawCall&, std::span<const GpuQuad>) override {}

 private:
  unsigned textures_ = 0;
};

}  // namespace

std::unique_ptr<GraphicsBackend> make_null_backend() { return std::make_unique<NullBackend>(); }

}  // namespace rt
