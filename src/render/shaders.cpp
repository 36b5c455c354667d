/*
 * Looks up the parameters of the four shaders once and keeps their handles for the whole run, so
 * that drawing code need not search by name. Plain values get a first value here; the samplers are
 * only looked up, and whoever draws must set their surface, as draw_minimap_window does.
 */
#include "render/shaders.h"

#include "core/display.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

template <class Value>
rt::Uniform start_with(rt::Shader shader, std::string_view name, Value first) {
  const rt::Uniform found = rt::gfx().uniform(shader, name);
  rt::gfx().set(found, first);
  return found;
}

void Main_Canvas_Shader_Init(ShaderUniforms& all) {
  const rt::Shader shader = rt::gfx().shader("Main_Canvas_Shader");
  all.ASH_Uniforms = start_with(shader, "grayscale", Vec2{});
  all.distortion = rt::gfx().uniform(shader, "tex");
}

void Minimap_Shader_Init(ShaderUniforms& all) {
  const rt::Shader shader = rt::gfx().shader("Minimap_Shader");
  all.Minimap_Uniforms = start_with(shader, "miniposition", Vec2{});
  all.minimap = rt::gfx().uniform(shader, "stexture");
}

void Title_Shader_Init(ShaderUniforms& all) {
  const rt::Shader shader = rt::gfx().shader("Title_Shader");
  all.title_uniforms = start_with(shader, "ycoord", 0.0);
  all.title_darkness = rt::gfx().uniform(shader, "stex");
}

void FXAA_Init(ShaderUniforms& all) {
  // The size of one window pixel as a share of the window: at 1920 by 1080, about 0.00052 by
  // 0.00093. It is worked out once, from the display's size at this moment.
  all.uniform = start_with(rt::gfx().shader("sh_fxaa"), "u_vSize", Vec2{1, 1} / display().size());
}

}  // namespace

void Shaders_Init() {
  ShaderUniforms& all = run_state<ShaderUniforms>();
  Main_Canvas_Shader_Init(all);
  Minimap_Shader_Init(all);
  Title_Shader_Init(all);
  FXAA_Init(all);
}

}  // namespace mv
