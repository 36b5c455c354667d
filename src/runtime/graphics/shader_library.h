#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/graphics/backend.h"

namespace rt {

class Batch;
class Sprites;
class TextureCache;
struct SurfaceSlot;

/// What a sampler reads: a surface if there is one, else a sprite's frame.
struct SamplerSource {
  std::shared_ptr<const SurfaceSlot> surface;
  SpriteId sprite = SpriteId::none;
  double frame = 0;
};

/// The game's shaders and the runtime's own, with the values of their uniforms.
class ShaderLibrary {
 public:
  enum class BuiltIn { plain, untextured, premultiplied, palette_swap };

  ShaderLibrary(GraphicsBackend& backend, Batch& batch, TextureCache& textures,
                const Sprites& sprites);

  Shader find(std::string_view name);
  Shader built_in(BuiltIn which);
  /// The palette shader, set up for this swap.
  Shader swapping(const PaletteSwap& swap);

  Uniform uniform(Shader shader, std::string_view name);
  void set(Uniform uniform, std::initializer_list<double> components);
  void set_sampler(Uniform sampler, SamplerSource source);

  /// Fills in the program and the extra textures for drawing a frame that lies at `frame_uv`.
  void prepare(Shader shader, const Rect& frame_uv, DrawCall& call);

 private:
  static constexpr int built_in_count = 4;

  struct Sampler {
    int location = -1;
    SamplerSource source;
  };
  struct Program {
    ProgramId id{};
    int frame_location = -1;
    std::map<std::string, int, std::less<>> locations;
    std::map<int, std::array<float, 4>> values;  ///< by location
    std::vector<Sampler> samplers;               ///< on units 1 and up
  };

  Shader compile(std::string_view name, std::string_view source);
  Program& program(Shader shader) { return programs_[static_cast<std::size_t>(shader) - 1]; }
  TextureId texture_of(const SamplerSource& source);

  GraphicsBackend& backend_;
  Batch& batch_;
  TextureCache& textures_;
  const Sprites& sprites_;
  std::vector<Program> programs_;
  std::map<std::string, Shader, std::less<>> names_;
  std::array<std::optional<Shader>, built_in_count> built_ins_;
};

}  // namespace rt
