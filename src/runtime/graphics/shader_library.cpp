/*
 * Compiles fragment shaders on first use and keeps what their uniforms and samplers were set to.
 * `find` and `built_in` lead to `compile`, which adds to `programs_`; `uniform` turns a name into
 * a location for `set` and `set_sampler`. A uniform's value goes to the backend at once, after a
 * flush of the quads queued with that program, while a sampler's source is only stored. `prepare`
 * then completes each draw call, turning the stored sources into textures.
 */
#include "runtime/graphics/shader_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/graphics/assets.h"
#include "runtime/graphics/batch.h"
#include "runtime/graphics/sprites.h"
#include "runtime/graphics/surface_slot.h"
#include "runtime/graphics/texture_cache.h"

namespace rt {
namespace {

struct Source {
  std::string_view name;
  std::string_view text;
};

/// In the order of `BuiltIn`. Software OpenGL runs every instruction for every pixel, so each does
/// one job and no more.
constexpr Source built_in_sources[] = {
    {.name = "plain", .text = "void main() { frag_colour = texture(u_texture, v_uv) * v_colour; }"},
    {.name = "untextured", .text = "void main() { frag_colour = v_colour; }"},
    {.name = "premultiplied", .text = R"(
void main() {
  vec4 colour = texture(u_texture, v_uv) * v_colour;
  frag_colour = vec4(colour.rgb * colour.a, colour.a);
})"},
    {.name = "palette swap", .text = R"(
uniform sampler2D u_palette;
uniform float u_column;
const float tolerance = 1.5 / 255.0;

void main() {
  vec4 colour = texture(u_texture, v_uv);
  int rows = textureSize(u_palette, 0).y;
  for (int row = 0; row < rows; ++row) {
    vec4 key = texelFetch(u_palette, ivec2(0, row), 0);
    if (key.a > 0.0 && distance(key.rgb, colour.rgb) < tolerance) {
      vec4 swapped = texelFetch(u_palette, ivec2(int(u_column), row), 0);
      colour = vec4(swapped.rgb, swapped.a * colour.a);
      break;
    }
  }
  frag_colour = colour * v_colour;
})"},
};

}  // namespace

ShaderLibrary::ShaderLibrary(GraphicsBackend& backend, Batch& batch, TextureCache& textures,
                             const Sprites& sprites)
    : backend_(backend), batch_(batch), textures_(textures), sprites_(sprites) {}

Shader ShaderLibrary::find(std::string_view name) {
  // A backend that draws nothing gives `none` even for a missing name, and `uniform` and the
  // setters then do nothing.
  if (!backend_.draws()) return Shader::none;
  if (const auto known = names_.find(name); known != names_.end()) return known->second;

  const auto& sources = sprites_.assets().shaders;
  const auto source = sources.find(name);
  if (source == sources.end()) {
    throw std::runtime_error(fmt::format("The shader {} is missing.", name));
  }
  return names_.emplace(name, compile(name, source->second)).first->second;
}

Shader ShaderLibrary::built_in(BuiltIn which) {
  // Checks only the count; the order of the table has to follow `BuiltIn` by hand, as `which` is
  // the index.
  static_assert(std::size(built_in_sources) == built_in_count);
  const auto index = static_cast<std::size_t>(which);
  std::optional<Shader>& shader = built_ins_[index];
  if (!shader) shader = compile(built_in_sources[index].name, built_in_sources[index].text);
  return *shader;
}

Shader ShaderLibrary::swapping(const PaletteSwap& swap) {
  const Shader shader = built_in(BuiltIn::palette_swap);
  // A palette 4 wide takes column 7 as 3. `std::clamp` needs a width of at least 1 here.
  const double column = std::clamp(swap.column, 0, sprites_[swap.palette].width - 1);
  set_sampler(uniform(shader, "u_palette"), {.sprite = swap.palette});
  set(uniform(shader, "u_column"), {column});
  return shader;
}

Shader ShaderLibrary::compile(std::string_view name, std::string_view source) {
  const ProgramId id = backend_.make_program(name, source);
  programs_.push_back({.id = id, .frame_location = backend_.locate_uniform(id, "u_frame")});
  // The size after the push is the index plus one, so the first program is 1 and 0 stays free for
  // `none`; `program` takes the one off again.
  return static_cast<Shader>(programs_.size());
}

Uniform ShaderLibrary::uniform(Shader shader, std::string_view name) {
  if (shader == Shader::none) return {};
  Program& owner = program(shader);
  auto known = owner.locations.find(name);
  if (known == owner.locations.end()) {
    // A name the program lacks is remembered too, as a negative location that the setters ignore.
    known = owner.locations.emplace(name, backend_.locate_uniform(owner.id, name)).first;
  }
  return {shader, known->second};
}

void ShaderLibrary::set(Uniform uniform, std::initializer_list<double> components) {
  if (uniform.location < 0) return;
  std::array<float, 4> value{};
  // `value` holds four floats, so more components would write past its end; fewer leave zeros,
  // which compare equal next time.
  std::ranges::transform(components, value.begin(), [](double c) { return static_cast<float>(c); });

  Program& owner = program(uniform.shader);
  const auto [held, is_new] = owner.values.try_emplace(uniform.location);
  // An unchanged value causes no flush, so a run of quads can stay in one batch.
  if (!is_new && held->second == value) return;
  held->second = value;
  batch_.flush_if_using(owner.id);
  backend_.set_uniform(owner.id, uniform.location, std::span(value).first(components.size()));
}

void ShaderLibrary::set_sampler(Uniform sampler, SamplerSource source) {
  if (sampler.location < 0) return;
  Program& owner = program(sampler.shader);
  const auto known = std::ranges::find(owner.samplers, sampler.location, &Sampler::location);
  // Needs no flush: each queued call already holds its own textures, and `prepare` looks up the
  // new source for the next.
  if (known != owner.samplers.end()) {
    known->source = std::move(source);
    return;
  }
  const int unit = static_cast<int>(owner.samplers.size()) + 1;
  if (unit == DrawCall::max_textures) throw std::length_error("A shader has too many samplers.");
  batch_.flush_if_using(owner.id);
  backend_.set_sampler_unit(owner.id, sampler.location, unit);
  owner.samplers.push_back({sampler.location, std::move(source)});
}

void ShaderLibrary::prepare(Shader shader, const Rect& frame_uv, DrawCall& call) {
  const Program& used = program(shader);
  call.program = used.id;
  if (used.frame_location >= 0) {
    set({shader, used.frame_location},
        {frame_uv.left, frame_uv.top, frame_uv.right, frame_uv.bottom});
  }
  std::size_t unit = 0;
  // Samplers are kept in the order `set_sampler` gave them units, so counting up from 1 meets the
  // right one and leaves 0 to the picture.
  for (const Sampler& sampler : used.samplers) call.textures[++unit] = texture_of(sampler.source);
}

// Runs for each draw, so a surface freed in the meantime gives way to the sprite, and a missing
// sprite to a blank texture.
TextureId ShaderLibrary::texture_of(const SamplerSource& source) {
  if (source.surface && source.surface->exists()) return source.surface->target.texture;
  if (!sprites_.exists(source.sprite)) return textures_.blank();
  return textures_.repeating(source.sprite, source.frame);
}

}  // namespace rt
